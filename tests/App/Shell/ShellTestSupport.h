#pragma once

// Shared parts of the shell tests: those of the context tests (an empty
// settings store for each test, a log the test can read back), with the
// application object of the shell.

#include "App/Shell/MGlobalObject.h"
#include "Common/Context/ContextTestSupport.h"

using ShellTest = ContextTest;
