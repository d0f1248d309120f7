/*
 * Tests the queue that carries work from other threads to the main thread. Work is posted, the
 * engine is stepped a frame, and the lists or counters filled by the work show where, when and in
 * what order it ran.
 */
#include <thread>

#include "engine_fixture.h"
#include "platform/engine/main_thread.h"

namespace engine::testing {
namespace {

TEST_F(EngineTest, ExecutorRunsWorkFromOtherThreadsOnTheMainThreadInOrder) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 500;
    const auto mainThread = std::this_thread::get_id();
    // One list per posting thread, filled by the posted work on the main thread, so no lock is
    // needed.
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                postToMainThread([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(seen[0].empty());  // nothing runs until the next frame
    frames(1);
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        // Order is promised within one thread's posts; how the threads interleave is left open.
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
    }
}

TEST_F(EngineTest, ExecutorWorkPostedWhileRunningWaitsForTheNextFrame) {
    int runs = 0;
    postToMainThread([&] {
        ++runs;
        // If the queue were drained until empty, this would run in the same frame and the first
        // check would see 2.
        postToMainThread([&] { ++runs; });
    });
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine::testing
