#pragma once

// The standard message boxes of a program with windows, for
// MMessageReport::setPresenter.

#include "Common/Context/MMessageReport.h"

// Shows each message as a standard box over the window that parents dialogs
// (MAppContext::dialogParent) and gives the answer as MMessageReport does.
MMessageReport::Reporter messageBoxPresenter();
