#include "Common/Document/MSaveLeftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "Common/Context/MAppContext.h"

namespace {

// A save writes its bytes from memory in one go and renames its temporary
// file as soon as they are flushed, so the file of a save still running was
// changed a moment ago. A minute leaves room for slow removable disks and
// network shares, whose flush may take seconds while the file's time stands
// still. Should a save stall for longer, removing its file makes its rename
// fail and that save report itself failed: its worksheet is still open there
// and nothing is lost.
constexpr qint64 kLiveSaveSeconds = 60;

// The placeholder of Qt's temporary names: six or more X in a row in the
// target's name are filled in place instead of a suffix being added.
const QString kPlaceholder = QStringLiteral("XXXXXX");

bool mayBeLive(const QFileInfo& leftover)
{
    const QDateTime changed = leftover.lastModified();
    return changed.isValid() && changed.secsTo(QDateTime::currentDateTime()) < kLiveSaveSeconds;
}

} // namespace

int removeSaveLeftovers(const QString& path, const std::function<bool(const QString&)>& isLeftover)
{
    const QFileInfo target(path);
    // Such a target's temporary files look like other worksheets of the
    // folder ("quizAbCxYz.ov-zt" for "quizXXXXXX.ov-zt"): none is touched.
    if (target.fileName().contains(kPlaceholder))
        return 0;
    const QDir folder = target.absoluteDir();
    const QRegularExpression naming(
        QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(target.fileName())));
    MLogFile& log = appContext().log;
    int removed = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!naming.match(name).hasMatch())
            continue;
        const QString leftover = folder.filePath(name);
        if (!isLeftover(leftover))
            continue;
        const QByteArray shown = leftover.toUtf8();
        if (mayBeLive(QFileInfo(leftover))) {
            log.log(1,
                    "Saving - kept '%s' for now: changed within the last minute, it may belong to a save "
                    "still running",
                    shown.constData());
            continue;
        }
        QFile file(leftover);
        if (!file.remove()) {
            log.log(2, "Saving error - '%s', left by a save that did not finish, not removed: %s",
                    shown.constData(), file.errorString().toUtf8().constData());
            continue;
        }
        log.log(1, "Saving - removed '%s', left by a save that did not finish", shown.constData());
        ++removed;
    }
    return removed;
}
