#include "Common/ObjectModel/MWholeFile.h"

#include <QIODevice>
#include <QSaveFile>

namespace {

bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

bool writeAllTo(QIODevice& device, const QByteArray& bytes, QString* reason)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        // A device that takes nothing (a full disk) would otherwise loop forever.
        if (written <= 0)
            return fail(reason, device.errorString());
        done += written;
    }
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    // Writing straight into the target would destroy the old file when the
    // disk fills up halfway.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a write the disk refuses fails at once with the
    // system's reason instead of later inside a flush that loses it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(reason, file.errorString());
    QString why;
    if (!writeAllTo(file, bytes, &why) || !file.flush() || file.error() != QFileDevice::NoError) {
        if (why.isEmpty())
            why = file.errorString();
        file.cancelWriting();
        return fail(reason, why);
    }
    if (!file.commit())
        return fail(reason, file.errorString());
    return true;
}
