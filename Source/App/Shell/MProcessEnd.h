#pragma once

// The end of the program's process once its window has closed and its own
// state (settings, log, worksheet prompts) is written. Qt's own teardown waits
// for work nobody needs any more: the host-name look-ups of an update or
// notification check still running in Qt's look-up threads (a blocking system
// call that cannot be cancelled, seconds on a network whose name server does
// not answer), the generation pool's idle threads and the undo compressor.
// Those waits are cut here: queued pool work is dropped, the pool is given a
// short bounded wait, and the process then ends without running the
// destructors that would wait for the look-ups.

// Ends the process with exitCode. Returns, for the ordinary teardown, only
// while the program owns the clipboard: handing a copied picture over to the
// desktop's clipboard keeper is part of that teardown, and worth its wait.
void endProcessAfterClose(int exitCode);

// Drops the generation pool's queued work and waits at most waitMs for what
// runs; true when nothing runs any more.
bool settleGenerationPool(int waitMs);
