#pragma once

// A save writes a temporary file beside its target, named after it with a dot
// and six letters or digits ("quiz.ov-zt.AbC12x"), and renames it over the
// target when every byte is written. A save that was killed in between leaves
// that file behind; the next save of the same file clears it away.

#include <functional>

#include <QString>

// Removes, beside 'path', the files of that naming that 'isLeftover' (given
// the file's path) takes for a cut-short temporary file; ordinary files only.
// Returns how many were removed.
int removeSaveLeftovers(const QString& path, const std::function<bool(const QString&)>& isLeftover);
