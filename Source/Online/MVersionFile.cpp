#include "Online/MVersionFile.h"

#include <QList>
#include <QRegularExpression>

namespace {

// A version file is four short lines.
const int kMaxVersionFileBytes = 4096;

} // namespace

bool isSafeInstallerPath(const QString& path)
{
    static const QRegularExpression form(QStringLiteral("^(/[A-Za-z0-9_][A-Za-z0-9._-]*)+\\.msi$"));
    if (path.size() > 200 || !form.match(path).hasMatch())
        return false;
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment.startsWith(QLatin1Char('.')) || segment.contains(QLatin1String("..")))
            return false;
    }
    return true;
}

bool parseVersionFile(const QByteArray& bytes, MVersionFile& file, QString* reason)
{
    const auto refuse = [reason](const char* why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return false;
    };
    if (bytes.size() > kMaxVersionFileBytes)
        return refuse("the version file is too large");
    QList<QByteArray> lines;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    if (lines.size() != 4)
        return refuse("the version file does not have four lines");
    static const QRegularExpression versionForm(QStringLiteral("^[0-9]{1,4}(\\.[0-9]{1,4}){1,3}$"));
    const QString versionText = QString::fromLatin1(lines[0]);
    MVersion version;
    if (!versionForm.match(versionText).hasMatch() || !version.parse(CString(versionText)))
        return refuse("the version line is not a version");
    const QString webPath = QString::fromLatin1(lines[1]);
    const QString contentPath = QString::fromLatin1(lines[2]);
    if (!isSafeInstallerPath(webPath) || !isSafeInstallerPath(contentPath))
        return refuse("an installer path is not a plain relative path");
    static const QRegularExpression digestForm(QStringLiteral("^sha256:[0-9a-fA-F]{64}$"));
    if (!digestForm.match(QString::fromLatin1(lines[3])).hasMatch())
        return refuse("the installer digest is missing or malformed");
    file.version = version;
    file.webPath = webPath;
    file.contentPath = contentPath;
    file.sha256 = lines[3].mid(7).toLower();
    return true;
}
