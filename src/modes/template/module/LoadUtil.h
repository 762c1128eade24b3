#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Catalog.h"

namespace tricklet::Modes {

/// Loads a mode's assets, which all stay loaded until the application releases the mode.
class LoadUtil : public Object {
public:
    /// `group` is the mode's own in the `Catalog`.
    explicit LoadUtil(int group) : group_(group) {}

    /// One of the two is called in a later step. A failure is logged in any case.
    template <class T>
    void LoadRes(std::string address, Callback<T> complete, Callback<> error = {}) {
        ++pending_;
        const auto arrive = [this, complete = std::move(complete), error = std::move(error)](T asset) {
            --pending_;
            if (!asset) return error();
            handleList_.emplace_back(asset);
            complete(asset);
        };
        Catalog::I().LoadAsset<T>(group_, std::move(address), {this, arrive});
    }

    bool IsLoading() const { return pending_ > 0; }

    /// Loads that are under way end without a word.
    void ReleaseAllRes() {
        Catalog::I().Release(group_);
        handleList_.clear();
        pending_ = 0;
    }

private:
    int group_;
    int pending_ = 0;
    std::vector<std::any> handleList_;
};

}  // namespace tricklet::Modes
