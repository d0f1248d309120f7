#pragma once

// SIGINT and SIGTERM ask a running session to stop: it ends the frame it is
// in, prints its summary and leaves through the normal way out, so the save
// data is closed and every file written so far is complete. A second signal of
// either kind ends the process at once, for a session that no longer answers.
void installStopSignals();

// The signal that asked to stop, or 0 while none has.
int stopSignal();
