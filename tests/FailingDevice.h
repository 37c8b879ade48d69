#pragma once

// A device that takes the first 'room' bytes written to it and then fails, as
// a stream onto a full disk does.

#include <QByteArray>
#include <QIODevice>

class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 room) : m_room(room) {}
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 taken = qMin(size, m_room - written.size());
        if (taken <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written.append(data, int(taken));
        return taken;
    }

private:
    qint64 m_room;
};
