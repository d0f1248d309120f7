/*
 * Checks the worker threads that run scheduled jobs, in both of their paces. Stepped threads run
 * jobs only when catchUp moves their time forward, which makes the order predictable; free threads
 * run them beside the caller. Jobs capture test locals by reference, so each test waits for its
 * jobs before those locals go away.
 */
#include "runtime/ad_services/service_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::ServiceThreads;

TEST(ServiceThreads, SteppedJobsRunOnlyWhenCaughtUpInDueOrderOnWorkerThreads) {
    ServiceThreads threads(3, ServiceThreads::Pace::Stepped);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool offMain = true;
    auto job = [&](std::string name) {
        return [&, name] {
            ran.push_back(name);
            offMain = offMain && std::this_thread::get_id() != mainThread;
        };
    };
    threads.schedule(0, 0.3, job("c"));
    threads.schedule(1, 0.1, job("a"));
    threads.schedule(2, 0.1, job("b"));  // same time: scheduling order
    threads.schedule(0, 0.2, [&] {
        ran.push_back("then");
        threads.schedule(1, 0, job("from a job"));  // due at once: the same catch-up
    });
    EXPECT_TRUE(ran.empty());
    // Jobs due by 0.25 run in order of time: a and b at 0.1, then the one at 0.2 and the job it
    // adds. The job c, due at 0.3, has to wait.
    threads.catchUp(0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "then", "from a job"}));
    threads.catchUp(0.3);
    EXPECT_EQ(ran.back(), "c");
    EXPECT_TRUE(offMain);
    EXPECT_DOUBLE_EQ(threads.now(), 0.3);
}

TEST(ServiceThreads, AJobThatThrowsLeavesItsThreadRunning) {
    ServiceThreads threads(1, ServiceThreads::Pace::Stepped);
    int after = 0;
    threads.schedule(0, 0, [] { throw std::runtime_error("callback fault"); });
    // This job goes to the same thread as the throwing one, so it runs only if that thread
    // survived.
    threads.schedule(0, 0, [&] { ++after; });
    threads.catchUp(0);
    EXPECT_EQ(after, 1);
}

TEST(ServiceThreads, FreeThreadsRunEveryJobConcurrentlyWithTheCaller) {
    ServiceThreads threads(4, ServiceThreads::Pace::Free);
    constexpr int kJobs = 2000;
    std::atomic<int> done{0};
    std::atomic<bool> offMain{true};
    const auto mainThread = std::this_thread::get_id();
    for (int i = 0; i < kJobs; ++i) {
        // Thread numbers here go up to 1999 with only four threads, so schedule has to accept
        // numbers beyond the thread count.
        threads.schedule(i, 0, [&] {
            if (std::this_thread::get_id() == mainThread) offMain = false;
            ++done;
        });
    }
    while (done < kJobs) std::this_thread::yield();
    EXPECT_TRUE(offMain);
    threads.stop();
    threads.schedule(0, 0, [&] { ++done; });  // after stop: dropped
    EXPECT_EQ(done, kJobs);
}

}  // namespace
