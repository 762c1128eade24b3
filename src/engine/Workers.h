#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tricklet {

/// A few threads for work that needs nothing of the engine, such as rasterising a picture, so that the
/// main thread can go on while they do it. Work runs in the order it came; what is queued when the
/// workers go is still done.
class Workers {
public:
    /// At least one thread.
    explicit Workers(int count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// What `work` returns or throws comes out of the future.
    template <class Work>
    auto Run(Work work) -> std::future<std::invoke_result_t<Work&>> {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

    /// Two on a machine of eight cores or more, else one: the rest are for drawing, and four were no faster
    /// than two.
    static int UsualCount();

private:
    void Post(std::function<void()> work);
    void Serve();

    std::mutex lock_;
    std::condition_variable woken_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tricklet
