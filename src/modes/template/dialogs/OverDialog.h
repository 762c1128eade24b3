#pragma once

#include <string>

#include "modes/template/dialogs/VideoDialog.h"

namespace tricklet::Modes {

/// Follows every level that is solved or skipped, and closes only by its own buttons. Each mode's
/// template has a subclass that shows the progress in its own way.
class OverDialog : public VideoDialog {
public:
    struct Request {
        /// The number, from 1, of the level just finished.
        int curLevel = 1;
        /// The level's closing line.
        std::string overContent;
        /// After each video; after the dialog has gone by its next button, and by its list button.
        Callback<> videoCallback, nextCallback, closeCallback;
    };
    static void Open(Ref<Node> parent, Request request);

    void OnDismiss(Callback<> callback) override;
    void Bind(Fields& f) override;

protected:
    /// Before the dialog appears.
    virtual void RefreshPersentLabel() = 0;
    /// Once it has appeared.
    virtual void ShowProgress() { ShowHandAnimation(); }
    void ShowHandAnimation();

    int CurPlayLevel() const { return request_.curLevel; }
    /// Every level of the mode is done.
    bool IsDone() const { return Mode().Progress() == 1; }
    /// The first time that it is, leaves the reward for the home list to claim.
    void RecordCompletion();
    void HideNativeAd();

    bool isClickEnable = true;

private:
    std::string_view PanelName() const override { return "over_dialog"; }
    std::string_view Placement() const override { return "over_game"; }
    Vec2 GetDefaultSize() const override;
    void OnStart() override;
    void PlayShowClip() override {}
    void ShowBefore() override;
    void ShowEnd() override;
    void HideEnd() override;
    void OnClickVideo() override;
    void OnClickNext();
    void OnClickExit();
    float NativeAdHeight() const { return Link().GetNativeADHeight(false); }

    Ref<Text> title, content;
    Ref<Node> handObj;
    Sound over_clip;

    Request request_;
    bool hasNativeAd_ = false;
};

}  // namespace tricklet::Modes
