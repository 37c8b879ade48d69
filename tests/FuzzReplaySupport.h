#pragma once

// The inputs that fuzzing once found faulty, kept in tests/data/fuzz/<target>/
// (one input a file) and replayed by the tests through the fuzz targets' own
// entry points.

#include <string>

#include <QDir>
#include <QFile>
#include <QStringList>

// The kept inputs of one target, in name order.
inline QStringList keptFuzzInputs(const char* target)
{
    QDir folder(QString(PLETHIC_TEST_DATA) + "/fuzz/" + target);
    QStringList paths;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// A kept text input up to its first zero byte, as the text targets read it.
inline std::string keptFuzzText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), qstrnlen(bytes.constData(), static_cast<uint>(bytes.size())));
}
