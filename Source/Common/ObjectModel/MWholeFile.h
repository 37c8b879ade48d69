#pragma once

// Writing a file so that it is either replaced whole or not at all: the bytes
// are prepared in memory first, written through a temporary file beside the
// target, and the temporary file replaces the target only when every byte was
// written and flushed. On any failure the old file stays byte for byte and the
// reason given by the system comes back to the caller.

#include <QByteArray>
#include <QString>

class QIODevice;

// Replaces the file at 'path' with 'bytes'; false with the system's reason in
// 'reason' (when given) on any failure, the old file untouched.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Writes all of 'bytes' to an open device; false with the device's reason
// when it took fewer bytes than given.
bool writeAllTo(QIODevice& device, const QByteArray& bytes, QString* reason = nullptr);
