// A writer process is killed with SIGKILL at seeded random points; every set it
// reported as returned must be in the save data when it is opened again.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <map>
#include <string>

#include "preferences/child_process.h"
#include "preferences/store_values.h"
#include "preferences/temp_folder.h"
#include "runtime/engine/log_capture.h"
#include "runtime/preferences/sqlite_preference_store.h"

namespace engine::testing {
namespace {

constexpr int kRounds = 24;
constexpr int kMostAcksBeforeKill = 200;
constexpr int kStepsPerChild = 5000;  // far more than any round lets a child finish
constexpr const char* kCounter = "COINSEARNED";

struct Write {
    std::string key;
    Value value;
};

// Every third step raises one shared counter, the way coins are written again
// and again; the others write new keys of every type, some of them large.
Write writeOf(int round, int step) {
    if (step % 3 == 0) return {kCounter, round * 100000 + step};
    const std::uint64_t seed = static_cast<std::uint64_t>(round) * 100003u + step;
    // Appended: GCC 12 warns wrongly (-Wrestrict) about a literal put before a string.
    const std::string key =
        std::string("r").append(std::to_string(round)).append("/").append(std::to_string(step));
    switch (step % 4) {
        case 0:
            return {key, static_cast<int>(Pcg32(seed, 1).next())};
        case 1:
            return {key, std::bit_cast<float>(Pcg32(seed, 2).next())};
        case 2:
            return {key, randomBytes(seed % 300, seed)};
        default:
            return {key, randomBytes(step % 16 == 3 ? 48 * 1024 : 40, seed)};
    }
}

[[noreturn]] void runWriter(const std::filesystem::path& folder, int round, int ackFd) {
    SqlitePreferenceStore store(folder);
    if (!store.saving()) _exit(3);
    for (int step = 0; step < kStepsPerChild; ++step) {
        const Write w = writeOf(round, step);
        setValue(store, w.key, w.value);
        if (step % 50 == 49) store.flush();  // a kill may also land inside a checkpoint
        if (write(ackFd, &step, sizeof step) != sizeof step) _exit(4);
    }
    _exit(0);
}

// Runs one writer, kills it after `killAfter` acknowledgements, and returns the
// last step it acknowledged (the pipe still holds those sent before it died).
int killWriterAfter(const std::filesystem::path& folder, int round, int killAfter) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        runWriter(folder, round, fds[1]);
    }
    close(fds[1]);
    int acked = -1;
    int received = 0;
    for (int step = 0; read(fds[0], &step, sizeof step) == sizeof step;) {
        acked = step;
        if (++received == killAfter) kill(pid, SIGKILL);
    }
    close(fds[0]);
    EXPECT_EQ(exitCodeOf(pid), 128 + SIGKILL);
    return acked;
}

TEST(SqliteStoreKill, EverySetAcknowledgedBeforeASigkillSurvivesIt) {
    TempFolder temp;
    Pcg32 random(2024, 3);
    std::map<std::string, Value> expected;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int killAfter = 1 + static_cast<int>(random.next() % kMostAcksBeforeKill);
        const int acked = killWriterAfter(temp.path(), round, killAfter);
        ASSERT_GE(acked, killAfter - 1);
        for (int step = 0; step <= acked; ++step) {
            Write w = writeOf(round, step);
            if (w.key != kCounter) expected[w.key] = std::move(w.value);
        }

        LogCapture log;
        SqlitePreferenceStore store(temp.path());
        ASSERT_TRUE(store.saving());
        EXPECT_TRUE(log.lines().empty());
        for (const auto& [key, value] : expected) {
            const auto found = store.values().find(key);
            ASSERT_NE(found, store.values().end()) << key;
            ASSERT_TRUE(sameValue(found->second, value)) << key;
        }
        // The one set under way at the kill may have landed as well.
        const int lastCounter = round * 100000 + acked - acked % 3;
        const int counter = store.getInt(kCounter, -1);
        EXPECT_TRUE(counter == lastCounter || counter == lastCounter + 3) << counter;
    }
}

}  // namespace
}  // namespace engine::testing
