#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Shared.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"

namespace tricklet {

/// Loads that complete in a later step and are released by group. An asset type is anything with a
/// `static T Load(std::string_view address)` that throws on failure: `Template`, `Sprite`, `Sound`.
class Catalog {
    struct Load;

public:
    static Catalog& I() { return Shared<Catalog>(); }

    class Request {
    public:
        /// Loaded, failed or released.
        bool IsDone() const;

    private:
        friend class Catalog;
        std::weak_ptr<Load> load_;
    };

    /// A failure is logged, and `done` gets an empty asset.
    template <class T>
    Request LoadAsset(int group, std::string address, Callback<T> done) {
        return Enqueue(group, [address = std::move(address), done = std::move(done)] {
            T asset;
            Guarded([&] { asset = T::Load(address); });
            done(asset);
        });
    }

    /// Every file below a folder (a label) whose address ends in `extension`; failures are left out.
    template <class T>
    Request LoadFolder(int group, std::string folder, std::string extension, Callback<std::vector<T>> done) {
        return Enqueue(
            group, [folder = std::move(folder), extension = std::move(extension), done = std::move(done)] {
                std::vector<T> assets;
                for (const std::string& address : Content::List(folder)) {
                    if (address.ends_with(extension)) Guarded([&] { assets.push_back(T::Load(address)); });
                }
                done(assets);
            });
    }

    /// Builds a template backstage. The copy belongs to the group; after a failure `done` gets none.
    Request Instantiate(int group, std::string address, Callback<Ref<Node>> done);

    /// Cancels the group's waiting loads and destroys its copies. Assets themselves are counted
    /// references and go with their last user.
    void Release(int group);

private:
    friend class Engine;

    Request Enqueue(int group, std::function<void()> work);
    void Step();

    std::vector<std::shared_ptr<Load>> waiting_;
    std::map<int, std::vector<Ref<Node>>> copies_;
};

}  // namespace tricklet
