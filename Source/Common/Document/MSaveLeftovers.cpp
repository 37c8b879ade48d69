#include "Common/Document/MSaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "Common/Context/MAppContext.h"

int removeSaveLeftovers(const QString& path, const std::function<bool(const QString&)>& isLeftover)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QRegularExpression naming(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    int removed = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!naming.match(name).hasMatch())
            continue;
        const QString leftover = folder.filePath(name);
        if (!isLeftover(leftover) || !QFile::remove(leftover))
            continue;
        appContext().log.log(1, "Saving - removed '%s', left by a save that did not finish",
                             leftover.toUtf8().constData());
        ++removed;
    }
    return removed;
}
