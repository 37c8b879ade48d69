#pragma once

// A save writes its worksheet into a temporary file beside the target and
// renames it over the target once every byte is flushed. The temporary file
// is named after the target: its name, a dot and six random letters
// ("quiz.ov-zt.AbCxYz"). A save killed before the rename leaves that file
// behind, cut short when it died while writing, whole when it died between
// writing and renaming; saves of the same worksheet clear such files away.

#include <functional>

#include <QString>

// Removes, beside 'path', the ordinary files of that naming that
// 'isLeftover' (given the file's path) takes for one left by a save, and
// names each in the log. A file changed within the last minute is kept: it
// may belong to a save still running. Returns how many were removed.
int removeSaveLeftovers(const QString& path, const std::function<bool(const QString&)>& isLeftover);
