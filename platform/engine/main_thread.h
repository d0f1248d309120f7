#pragma once

#include <functional>

namespace engine {

// Hands work from any thread to the main thread: it runs during the next frame,
// in the executor phase at its start, in the order posted. Work posted while the
// queue is being run waits for the following frame. The queue is guarded by a
// mutex that is held only to append or to swap the queue out, never while work
// runs, so work may post more work. Posting requires the engine to be alive.
void postToMainThread(std::function<void()> work);

}  // namespace engine
