/*
 * Loads wait in a queue as functions and start when a run takes them, with a limit on how many are
 * in flight. LoadingInvoke starts such a run, and AddressableInit starts one made of start-up
 * steps; both are coroutines that advance with the engine's steps and send their progress through
 * the connector. They share one handle and one run counter, so finished_ speaks for the latest
 * run.
 */
#include "framework/loading/AddressablesUtils.h"

#include <algorithm>

#include "framework/connector/KestrelConector.h"

namespace tricklet::Kestrel {
namespace {

void ReportProgress(std::size_t done, std::size_t total) {
    KestrelConector::I().SendMessage(Kestrel_Const::LOADING_SET_PROCESS,
                                     {static_cast<float>(done) / static_cast<float>(total)});
}

}  // namespace

void AddressablesUtils::AddressableInit(std::vector<Callback<>> steps) {
    KestrelConector::I().SendMessage(Kestrel_Const::LOADING_SHOW);
    AddressablesUtils& loader = I();
    loader.routine_ = loader.StartRoutine(loader.StartUp(loader.BeginRun(), std::move(steps)));
}

Routine AddressablesUtils::StartUp(int run, std::vector<Callback<>> steps) {
    // The first share of the bar is the step in which the loading screen appears.
    const std::size_t total = steps.size() + 1;
    ReportProgress(0, total);
    co_yield NextStep{};
    std::size_t done = 1;
    for (const Callback<>& step : steps) {
        // With three steps the bar goes 0, 2/4, 3/4, 4/4; each share is sent before its step runs.
        ReportProgress(++done, total);
        step();
        co_yield NextStep{};
    }
    EndRun(run);
}

void AddressablesUtils::InstantiateAsync(int group, std::string address, Callback<Ref<Node>> done) {
    I().queue_.push_back([group, address = std::move(address), done = std::move(done)] {
        return Catalog::I().Instantiate(group, address, done);
    });
}

bool AddressablesUtils::HasLocation(std::string_view key, std::string_view extension) {
    if (key.empty()) return false;
    return AssetExists(key, extension) || std::ranges::any_of(Content::List(key), [&](const auto& file) {
               return file.ends_with(extension);
           });
}

void AddressablesUtils::AddLoadedCall(Callback<> call) {
    I().loaded_.Disconnect(call.Owner());
    I().loaded_.Connect(std::move(call));
}

void AddressablesUtils::LoadingInvoke() {
    AddressablesUtils& loader = I();
    // The calls move out of loaded_ here, so one added during the run waits for the next.
    loader.routine_ =
        loader.StartRoutine(loader.RunQueue(loader.BeginRun(), std::exchange(loader.loaded_, {})));
}

Routine AddressablesUtils::RunQueue(int run, Signal<> loaded) {
    // The extra share is for the first engine step: three loads start at 0/4, and an empty queue
    // still goes from 0/1 to 1/1 one step later.
    const std::size_t total = queue_.size() + 1;
    std::size_t done = 1;
    std::vector<Catalog::Request> running;
    ReportProgress(0, total);
    do {
        // The limit is read again in each step, so a change applies to a run under way.
        while (std::ssize(running) < loadTaskCount_ && !queue_.empty()) {
            running.push_back(queue_.front()());
            queue_.pop_front();
        }
        co_yield NextStep{};
        done += std::erase_if(running, [](const Catalog::Request& request) { return request.IsDone(); });
        ReportProgress(done, total);
    } while (!running.empty() || !queue_.empty());
    loaded();
    EndRun(run);
}

int AddressablesUtils::BeginRun() {
    finished_ = false;
    return ++latestRun_;
}

// If run 1 starts run 2 from its loaded calls, it gets here with latestRun_ at 2, and finished_
// stays false until run 2 is over.
void AddressablesUtils::EndRun(int run) {
    // One of this run's own callbacks may have started the next.
    if (run == latestRun_) finished_ = true;
}

void AddressablesUtils::ReleaseAll(int group) {
    AddressablesUtils& loader = I();
    loader.routine_.Stop();
    if (!std::exchange(loader.finished_, true))
        KestrelConector::I().SendMessage(Kestrel_Const::LOADING_END, {true});
    loader.queue_.clear();
    loader.loaded_.Clear();
    Catalog::I().Release(group);
}

}  // namespace tricklet::Kestrel
