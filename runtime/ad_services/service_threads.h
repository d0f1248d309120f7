#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The worker threads of the simulated outside services and their timetable.
// A job is due some seconds after it is scheduled and runs on the lane (the
// thread) it names; jobs of one lane run one at a time in order of due time,
// then of scheduling. Two paces:
// - Stepped, for the virtual clock: jobs run only inside catchUp(now), called
//   as the clock advances, before the frame: every job due by then, including
//   those the jobs themselves schedule, one at a time across all lanes, each on
//   its lane's thread. Runs on the virtual clock are thus repeatable to the byte
//   while every callback still arrives on a worker thread.
// - Free, for live play: each lane runs its jobs when the machine's steady
//   clock reaches them, concurrently with the main thread and the other lanes.
class ServiceThreads {
  public:
    enum class Pace { Stepped, Free };

    // Stepped: time starts at `startTime` (the virtual clock's reading).
    ServiceThreads(int lanes, Pace pace, double startTime = 0);
    ~ServiceThreads();
    ServiceThreads(const ServiceThreads&) = delete;
    ServiceThreads& operator=(const ServiceThreads&) = delete;

    int lanes() const { return static_cast<int>(lanes_.size()); }
    // Seconds on the services' clock; callable from any thread.
    double now() const;
    // Callable from any thread, from inside a job too; ignored once stopped.
    void schedule(int lane, double delaySeconds, std::function<void()> job);
    // Stepped pace only: runs every job due by `time`, returns when they are done.
    void catchUp(double time);
    // Ends the threads; jobs not yet run are dropped. Not from inside a job.
    void stop();
    bool onWorkerThread() const;

  private:
    struct Job {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };
    struct Lane {
        std::vector<Job> queue;            // a heap, earliest first
        std::function<void()> handedOver;  // stepped: the job to run now
        std::condition_variable wake;
        std::thread thread;
    };

    static bool later(const Job& a, const Job& b);
    void runLane(Lane& lane);
    void runStepped(Lane& lane, std::unique_lock<std::mutex>& lock);
    void runFree(Lane& lane, std::unique_lock<std::mutex>& lock);
    static void runJob(const std::function<void()>& job);
    Lane* earliestDue(double time);
    double steadyNow() const;

    const Pace pace_;
    const std::chrono::steady_clock::time_point steadyStart_ = std::chrono::steady_clock::now();
    std::atomic<double> steppedNow_;
    mutable std::mutex mutex_;
    std::condition_variable handedBack_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    std::uint64_t scheduled_ = 0;
    bool stopping_ = false;
    bool running_ = false;  // stepped: a lane is running a handed-over job
};

}  // namespace engine
