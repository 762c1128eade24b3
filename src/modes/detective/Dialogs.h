#pragma once

#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "framework/widgets/TextBlend.h"
#include "modes/template/dialogs/BaseDialog.h"

namespace tricklet::Detective {

/// A case's title and story. Closing, it flies into `target`, where the story can be read again.
class StoryDialog : public Modes::BaseDialog {
public:
    static void Open(Ref<Node> parent, Ref<Node> target, std::string title, std::string content,
                     Callback<> callback);
    void OnDismiss(Callback<> callback) override;
    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "story_dialog"; }
    Vec2 GetDefaultSize() const override { return {940, 1600}; }
    void OnStart() override;
    void HideEnd() override;

    Ref<Text> title, btn;
    Ref<Kestrel::TextBlend> content;
    Ref<Node> target;
    Callback<> callback;
};

/// What a clue that was found proves. However it closes, the case goes on.
class TurlyDialog : public Modes::BaseDialog {
public:
    static void Open(Ref<Node> parent, std::string content, Callback<> callback);
    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "turly_dialog"; }
    Vec2 GetDefaultSize() const override { return {940, 1600}; }
    void OnStart() override;
    void PlayShowClip() override { PlaySound(show_clip); }
    void HideEnd() override;

    Ref<Text> title, btn;
    Ref<Kestrel::TextBlend> content;
    Sound show_clip;
    Callback<> callback;
};

/// Asks before the player leaves the case. Only its confirm button calls back.
class ExitDialog : public Modes::BaseDialog {
public:
    static void Open(Ref<Node> parent, Callback<> callback);
    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "exit_dialog"; }
    Vec2 GetDefaultSize() const override { return {960, 1600}; }
    void OnStart() override;

    Ref<Text> exitText, closeText;
    Ref<Kestrel::TextBlend> content;
    Callback<> callback;
};

/// Offers hearts for a video. In its failure form, after the last heart went, it leaves the case when it
/// is closed or when its countdown runs out; only a video keeps the player in.
class GetLoveDialog : public Modes::BaseDialog {
public:
    static constexpr float TIMEDOWM_COUNT = 10;

    static void Open(Ref<Node> parent, bool isFail, Callback<> addLoveCallback, Callback<> exitCallback);
    /// The countdown's line with this many seconds left.
    static std::string CountdownLine(const std::string& pattern, float secondsLeft);
    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "get_heart_dialog"; }
    Vec2 GetDefaultSize() const override;
    std::string GetAdId() const;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void HideEnd() override;
    void OnClickVideo();
    void CloseDialog();
    void Leave();
    void RefreshTimeDown();
    void StartHeartAnimations();

    Ref<Text> title, btn;
    Ref<Kestrel::TextBlend> timeDown, content;
    Ref<Image> adImg;
    std::vector<Sprite> adBtn;
    Ref<Node> m_loveSkelParent, titleObj;
    Callback<> addLoveCallback, exitCallback;
    bool m_isFail = false, stopTimeDown = false;
    /// From the video button until the video has been answered: the countdown waits for it.
    bool watching_ = false;
    float curTimeDown = TIMEDOWM_COUNT;
    Tween sequence;
};

}  // namespace tricklet::Detective
