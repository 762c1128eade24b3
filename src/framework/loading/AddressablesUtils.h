#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Catalog.h"
#include "framework/loading/AssetKinds.h"

namespace tricklet::Kestrel {

/// The loading queue. Queue loads under a group, add what comes after them, and start the run:
///
///     AddressablesUtils::InstantiateAsync(kLevelGroup, address, {this, &LevelManager::OnLoaded});
///     AddressablesUtils::AddLoadedCall({this, &LevelManager::ShowLevel});
///     AddressablesUtils::LoadingInvoke();
///
/// A run reports its progress through the connector, and ends one step later at the earliest.
/// A load that fails is logged, and its callback gets an empty asset.
class AddressablesUtils : public Object {
public:
    /// Shows the loading screen and runs the start-up steps, one in each engine step from the next on.
    /// The last one must hide the loading screen.
    static void AddressableInit(std::vector<Callback<>> steps);

    template <class T>
    static void LoadAssetAsync(int group, std::string address, Callback<T> done) {
        I().queue_.push_back([=] { return Catalog::I().LoadAsset<T>(group, address, done); });
    }
    /// Every asset of that kind in the folder `label`.
    template <class T>
    static void LoadAssetsAsync(int group, std::string label, Callback<std::vector<T>> done) {
        I().queue_.push_back(
            [=] { return Catalog::I().LoadFolder<T>(group, label, std::string(kExtensionOf<T>), done); });
    }
    /// The copy has no parent, and is destroyed with its group.
    static void InstantiateAsync(int group, std::string address, Callback<Ref<Node>> done);
    /// Not queued: answers at once whether `key` names a `T`, or a folder with one.
    template <class T>
    static void LoadResourceLocationsAsync(int /*group*/, std::string_view key, const Callback<bool>& done) {
        done(HasLocation(key, kExtensionOf<T>));
    }

    /// Called at the end of the next run to be started. An owner has one: its latest.
    static void AddLoadedCall(Callback<> call);
    static void LoadingInvoke();
    /// Whether loads wait to be started.
    static bool CheckLoading() { return !I().queue_.empty(); }
    /// False from the start of a run until it ends or is stopped.
    static bool CurLoadingFinished() { return I().finished_; }
    /// Stops the latest run (hiding the loading screen if it was unfinished), drops all waiting loads
    /// and calls, and releases the group.
    static void ReleaseAll(int group);

    /// The most loads that run at once.
    static int LoadTaskCount() { return I().loadTaskCount_; }
    static void SetLoadTaskCount(int count) { I().loadTaskCount_ = count; }

private:
    static AddressablesUtils& I() { return Shared<AddressablesUtils>(); }
    static bool HasLocation(std::string_view key, std::string_view extension);

    int BeginRun();
    void EndRun(int run);
    Routine StartUp(int run, std::vector<Callback<>> steps);
    Routine RunQueue(int run, Signal<> loaded);

    std::deque<std::function<Catalog::Request()>> queue_;
    Signal<> loaded_;
    RoutineHandle routine_;
    int latestRun_ = 0, loadTaskCount_ = 10;
    bool finished_ = false;
};

}  // namespace tricklet::Kestrel
