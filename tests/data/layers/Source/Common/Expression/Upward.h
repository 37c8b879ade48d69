#pragma once

// Fixture of the layer check: a shared header that reaches the shell.
#include "Common/Expression/MExpression.h"
#include "App/Shell/MainWindow.h"
