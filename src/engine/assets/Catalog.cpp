/*
 * Queues loads as closures that Step runs, with a group number tying loads and copies to their
 * release. Enqueue hands out a weak handle, Step runs what was waiting when it began, and Release
 * empties the work of loads still queued, which Step then skips.
 */
#include "engine/assets/Catalog.h"

namespace tricklet {

struct Catalog::Load {
    int group;
    /// Empty once the load has run or was cancelled.
    std::function<void()> work;
};

bool Catalog::Request::IsDone() const {
    const auto load = load_.lock();
    return !load || !load->work;
}

Catalog::Request Catalog::Enqueue(int group, std::function<void()> work) {
    Request request;
    request.load_ = waiting_.emplace_back(std::make_shared<Load>(group, std::move(work)));
    return request;
}

Catalog::Request Catalog::Instantiate(int group, std::string address, Callback<Ref<Node>> done) {
    return Enqueue(group, [this, group, address = std::move(address), done = std::move(done)] {
        if (done.Owner().Id() != ObjectId{} && !done) return;
        Ref<Node> copy;
        Guarded([&] { copy = Template::Load(address).Instantiate(); });
        copies_[group].push_back(copy);
        done(copy);
    });
}

void Catalog::Release(int group) {
    for (const auto& load : waiting_) {
        if (load->group == group) load->work = nullptr;
    }
    // Taken out of the map first, so that the loop has its own list whatever destroying a copy
    // sets off.
    for (const Ref<Node>& copy : std::exchange(copies_[group], {})) {
        if (copy) copy->Destroy();
    }
}

void Catalog::Step() {
    // Loads that these ask for wait for the next step.
    const auto due = std::ssize(waiting_);
    // Goes by index, because work may enqueue more and so move the vector's storage.
    for (std::ptrdiff_t i = 0; i < due; ++i) {
        if (const auto work = std::exchange(waiting_[i]->work, nullptr)) work();
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + due);
}

}  // namespace tricklet
