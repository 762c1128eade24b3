/*
 * Starts an engine with the framework on top and plays the part of the application that the
 * framework talks to. The constructor builds the engine, then hands the object itself to the
 * connector and to the panel manager. What these report through the overrides becomes lines in a
 * single list, in order of arrival, which tests can also add to through Note and which Heard
 * empties. The other overrides do nothing or give a fixed answer, apart from the language, which a
 * test can change at will.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "support/TestEngine.h"

namespace tricklet::Kestrel {

using Lines = std::vector<std::string>;

/// An engine with the framework started, and an application that only notes what it is told.
class TestHost : public TestEngine, IMessageAdapt, IPanelAdapt {
public:
    // The engine base is complete before the body runs, which matters because the body asks the
    // scene for its canvas. The adapter bases are private, so the object can be passed on as an
    // adapter from inside the class but not by a test.
    explicit TestHost(EngineSetup setup = {}) : TestEngine(std::move(setup)) {
        KestrelConector::Init(*this);
        UIPanelManager::I().Init(*this, &Scene::I().Canvas(), {"Home"});
    }

    void Note(std::string line) { heard_.push_back(std::move(line)); }
    /// What was noted since the last call.
    Lines Heard() { return std::exchange(heard_, {}); }

    // CurLanguage reads this afresh on each call, so a change is seen by whatever asks next, while
    // a widget that has already taken its side has to be made to ask again.
    HostSDK::SystemLanguageExtend language = HostSDK::SystemLanguageExtend::English;

private:
    void OnEvent_Depth_PanelShow(const std::string& name, int level) override {
        Note(fmt::format("show {} {}", name, level));
    }
    void OnEvent_Depth_PanelHide(const std::string& name, int level) override {
        Note(fmt::format("hide {} {}", name, level));
    }
    void OnPanelShowCompleted(const std::string& name) override { Note("shown " + name); }
    void OnPanelHideCompleted(const std::string& name) override { Note("hidden " + name); }

    HostSDK::SystemLanguageExtend CurLanguage() override { return language; }
    // Other ids are dropped without a line. Progress arrives as a fraction in the first argument
    // and is noted as a rounded percentage: 0.256 becomes "26%".
    void SendMessage(int id, const Args& objs) override {
        if (id == Kestrel_Const::LOADING_SHOW) Note("loading");
        if (id == Kestrel_Const::LOADING_SET_PROCESS) Note(fmt::format("{:.0f}%", objs.Get<float>(0) * 100));
        if (id == Kestrel_Const::LOADING_END) Note("loading ends");
    }

    bool CanEscape() override { return true; }
    bool Sound() override { return true; }
    bool BGM() override { return true; }
    Ref<Component> Mono() override { return {}; }
    void RegisterLanguageChanged(Callback<const HostSDK::IConfigures&>) override {}
    void UnRegisterLanguageChanged(Ref<Object>) override {}
    void RegisterMessageListerner(MessageListener) override {}
    void UnRegisterMessageListerner(MessageListener) override {}
    Arg Invoke(int, const Args&) override { return {}; }
    void ShowPanel(const std::string&) override {}
    void HidePanel(const std::string&) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    float GetBannerHeight() override { return 0; }
    void IncentiveLoadingEvent(const std::string&) override {}
    void AddIncentiveListener(Callback<bool>, bool) override {}
    void RemoveIncentiveListener(Ref<Object>) override {}
    void InvokeIncentiveListener() override {}
    void ClearIncentiveListener() override {}
    void ShowIncentiveVideo(Callback<bool>, const Args&) override {}
    void ShowInterstitialAds(int, int) override {}
    float GetNativeADHeight(bool) override { return 0; }
    void CtrlNativeAd(bool, bool) override {}
    void OnEventPX_Array(const EventValues&) override {}
    void OnEventPX_Array_Property(const EventValues&) override {}
    void Adjust(const std::string&) override {}

    // Members are built before the constructor's body runs, so a report made during either Init
    // call already has a list to go to.
    Lines heard_;
};

}  // namespace tricklet::Kestrel
