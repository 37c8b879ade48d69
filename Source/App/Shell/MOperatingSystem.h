#pragma once

// A one-line description of the operating system for the log and the
// feedback report: its product name and, in parentheses, its kernel version.

#include <QString>

QString operatingSystemDescription();
