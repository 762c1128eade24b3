/*
 * Runs posted work on a fixed set of threads that share one queue, with one mutex guarding both
 * the queue and the stop flag.
 */
#include "engine/Workers.h"

#include <algorithm>

namespace tricklet {

Workers::Workers(int count) {
    for (int i = 0; i < std::max(count, 1); ++i) threads_.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard guard(lock_);
        stopping_ = true;
    }
    woken_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

int Workers::UsualCount() { return std::clamp(int(std::thread::hardware_concurrency() / 4), 1, 2); }

void Workers::Post(std::function<void()> work) {
    {
        const std::lock_guard guard(lock_);
        queue_.push_back(std::move(work));
    }
    woken_.notify_one();
}

void Workers::Serve() {
    for (;;) {
        std::unique_lock guard(lock_);
        woken_.wait(guard, [&] { return stopping_ || !queue_.empty(); });
        // After the wait, an empty queue means that the workers are stopping, so a thread leaves
        // only once the queue is drained.
        if (queue_.empty()) return;
        const std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked before the work runs, so that other threads can take and post meanwhile.
        guard.unlock();
        // A packaged task keeps what it throws for its future.
        work();
    }
}

}  // namespace tricklet
