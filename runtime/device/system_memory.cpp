/*
 * Answers with the override while one is set, and otherwise with the machine's memory in
 * megabytes, measured once and kept.
 */
#include "runtime/device/system_memory.h"

#include <unistd.h>

#include <climits>

#include "platform/device.h"

namespace engine {
namespace {

std::optional<int>& reportedMemory() {
    static std::optional<int> megabytes;
    return megabytes;
}

int installedMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 on failure, which is reported as 0.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so that a 32-bit long cannot overflow: 2,000,000 pages of 4096
    // bytes give 7812.
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return megabytes > INT_MAX ? INT_MAX : static_cast<int>(megabytes);
}

}  // namespace

void overrideSystemMemorySize(std::optional<int> megabytes) {
    reportedMemory() = megabytes;
}

int Device::systemMemorySize() {
    if (reportedMemory()) return *reportedMemory();
    static const int installed = installedMemory();
    return installed;
}

}  // namespace engine
