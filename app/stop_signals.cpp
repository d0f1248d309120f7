#include "app/stop_signals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void handleBoth(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted calls restart: a write to the save data must not fail half way.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Only async-signal-safe work: note the signal, and let the next one end the process.
extern "C" void noteStop(int signal) {
    received.store(signal, std::memory_order_relaxed);
    handleBoth(SIG_DFL);
}

}  // namespace

void installStopSignals() {
    handleBoth(noteStop);
}

int stopSignal() {
    return received.load(std::memory_order_relaxed);
}
