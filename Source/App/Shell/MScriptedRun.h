#pragma once

// A scripted run (PLETHIC_QUIT_AFTER_START set: smoke tests, timing the
// start-up) has nobody to press a button, so no message box or dialog waits
// for one. Every message, of the shared code and of the window, goes to
// standard error as "title: text"; a question is answered No (a scripted run
// writes over nothing), any other box is taken as by its OK, and a dialog as
// by its Cancel. A warning among them (a worksheet on the command line that
// could not be opened, settings that cannot be saved) makes the run end with
// scriptedWarningExitCode once its window has closed.

// The exit code of a scripted run that met a warning.
constexpr int scriptedWarningExitCode = 3;

// Whether this is a scripted run.
bool isScriptedRun();
// Sends every message box and dialog of this run to standard error from now
// on; before anything (the settings check) may report one.
void answerForScriptedRun();
// The exit code of the run whose event loop ended with exitCode: the
// warning's code when a warning was met and the loop ended well.
int scriptedRunExitCode(int exitCode);
