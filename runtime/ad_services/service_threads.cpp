/*
 * Runs timed jobs on a fixed set of lane threads, each lane keeping its waiting jobs in a heap.
 * schedule() pushes a job onto a lane. At the free pace the lane's own thread pops it when the
 * steady clock gets there; at the stepped pace catchUp() picks the earliest due job of all lanes,
 * hands it to its lane's thread and blocks until that thread is done. One mutex guards the heaps
 * and flags and is released while a job runs, so a job may itself call schedule().
 */
#include "runtime/ad_services/service_threads.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/log.h"

namespace engine {
namespace {

// A job due within this of a catch-up's time belongs to it.
constexpr double kDueTolerance = 1e-9;

}  // namespace

// The standard heap functions keep the greatest element in front, so comparing by "later" puts the
// earliest job there. Equal due times fall back to the order of scheduling.
bool ServiceThreads::later(const Job& a, const Job& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

ServiceThreads::ServiceThreads(int lanes, Pace pace, double startTime)
    : pace_(pace), steppedNow_(startTime) {
    // Every lane exists before the first thread starts, and there is at least one, so the modulo
    // in schedule() never divides by zero.
    for (int i = 0; i < std::max(1, lanes); ++i) lanes_.push_back(std::make_unique<Lane>());
    for (auto& lane : lanes_) lane->thread = std::thread([this, &lane = *lane] { runLane(lane); });
}

ServiceThreads::~ServiceThreads() {
    stop();
}

double ServiceThreads::steadyNow() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - steadyStart_).count();
}

double ServiceThreads::now() const {
    return pace_ == Pace::Stepped ? steppedNow_.load() : steadyNow();
}

void ServiceThreads::schedule(int lane, double delaySeconds, std::function<void()> job) {
    const double due = now() + std::max(0.0, delaySeconds);
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // Lane numbers wrap round: with 3 lanes, lane 4 is lane 1.
    Lane& target = *lanes_[static_cast<std::size_t>(lane) % lanes_.size()];
    target.queue.push_back({due, scheduled_++, std::move(job)});
    std::push_heap(target.queue.begin(), target.queue.end(), later);
    // The stepped pace needs no wake-up here, because catchUp() looks through the heaps itself.
    if (pace_ == Pace::Free) target.wake.notify_one();
}

ServiceThreads::Lane* ServiceThreads::earliestDue(double time) {
    Lane* earliest = nullptr;
    for (auto& lane : lanes_) {
        // The tolerance absorbs rounding: a job scheduled at 0.1 for 0.2 later is due at
        // 0.30000000000000004 and still runs in a catch-up to 0.3.
        if (lane->queue.empty() || lane->queue.front().due > time + kDueTolerance) continue;
        if (!earliest || later(earliest->queue.front(), lane->queue.front())) earliest = lane.get();
    }
    return earliest;
}

void ServiceThreads::catchUp(double time) {
    if (pace_ != Pace::Stepped) return;
    std::unique_lock lock(mutex_);
    steppedNow_ = std::max(steppedNow_.load(), time);
    while (!stopping_) {
        // Searched afresh after each job, so a job that schedules another with no delay has it run
        // in this same call.
        Lane* lane = earliestDue(steppedNow_);
        if (!lane) break;
        std::pop_heap(lane->queue.begin(), lane->queue.end(), later);
        lane->handedOver = std::move(lane->queue.back().run);
        lane->queue.pop_back();
        running_ = true;
        lane->wake.notify_one();
        // Waking on stopping_ too keeps a concurrent stop() from leaving the caller blocked.
        handedBack_.wait(lock, [this] { return !running_ || stopping_; });
    }
}

void ServiceThreads::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& lane : lanes_) lane->wake.notify_all();
        handedBack_.notify_all();
    }
    for (auto& lane : lanes_) {
        // The joinable() check lets the destructor call stop() again after an explicit one.
        if (lane->thread.joinable()) lane->thread.join();
    }
    // Dropped jobs let go of what they hold outside the lock: that may schedule.
    std::vector<std::vector<Job>> dropped;
    {
        std::lock_guard lock(mutex_);
        for (auto& lane : lanes_) dropped.push_back(std::move(lane->queue));
    }
}

bool ServiceThreads::onWorkerThread() const {
    const auto self = std::this_thread::get_id();
    return std::any_of(lanes_.begin(), lanes_.end(),
                       [self](const auto& lane) { return lane->thread.get_id() == self; });
}

void ServiceThreads::runJob(const std::function<void()>& job) {
    // A service's callback that throws must not take its thread down with it.
    try {
        job();
    } catch (const std::exception& error) {
        log::error(std::string("A service callback threw: ") + error.what());
    } catch (...) {
        log::error("A service callback threw");
    }
}

void ServiceThreads::runLane(Lane& lane) {
    std::unique_lock lock(mutex_);
    if (pace_ == Pace::Stepped) {
        runStepped(lane, lock);
    } else {
        runFree(lane, lock);
    }
}

void ServiceThreads::runStepped(Lane& lane, std::unique_lock<std::mutex>& lock) {
    while (true) {
        lane.wake.wait(lock, [&] { return stopping_ || lane.handedOver; });
        if (stopping_) return;
        // exchange() leaves handedOver empty for certain, which a plain move would not, so the
        // next wait cannot take the same job twice.
        std::function<void()> job = std::exchange(lane.handedOver, nullptr);
        lock.unlock();
        runJob(job);
        job = nullptr;  // what the job holds goes outside the lock
        lock.lock();
        running_ = false;
        handedBack_.notify_all();
    }
}

void ServiceThreads::runFree(Lane& lane, std::unique_lock<std::mutex>& lock) {
    while (!stopping_) {
        if (lane.queue.empty()) {
            lane.wake.wait(lock);
            continue;
        }
        const double wait = lane.queue.front().due - steadyNow();
        if (wait > 0) {
            // A newly scheduled job ends this wait early; the loop then looks at the front again,
            // which may now be a sooner job.
            lane.wake.wait_for(lock, std::chrono::duration<double>(wait));
            continue;
        }
        std::pop_heap(lane.queue.begin(), lane.queue.end(), later);
        std::function<void()> job = std::move(lane.queue.back().run);
        lane.queue.pop_back();
        lock.unlock();
        runJob(job);
        job = nullptr;
        lock.lock();
    }
}

}  // namespace engine
