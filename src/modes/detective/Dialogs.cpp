/*
 * Fills, shows and closes the four pop-ups of the case screen: the story, a found clue's truth,
 * the question before leaving, and the offer of hearts. Each static Open loads a panel and hands
 * callbacks, and texts where they vary, to the new dialog, while OnStart writes the fixed labels.
 * The answer goes back through those callbacks: HideEnd runs them for the story and the truth,
 * while leaving and hearts pass them to OnDismiss, so that only chosen routes run them.
 */
#include "modes/detective/Dialogs.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "modes/detective/BuildConfig.h"

namespace tricklet::Detective {

TRICKLET_COMPONENT_AS(StoryDialog, "Detective.StoryDialog");
TRICKLET_COMPONENT_AS(TurlyDialog, "Detective.TurlyDialog");
TRICKLET_COMPONENT_AS(ExitDialog, "Detective.ExitDialog");
TRICKLET_COMPONENT_AS(GetLoveDialog, "Detective.GetLoveDialog");

namespace {

void Report(std::string_view event, std::string_view key, std::string_view value) {
    Kestrel::KestrelConector::I().OnEventPX_Array(
        {{"event_name", std::string(event)}, {std::string(key), std::string(value)}});
}

}  // namespace

// The story

void StoryDialog::Open(Ref<Node> parent, Ref<Node> target, std::string title, std::string content,
                       Callback<> callback) {
    Load<StoryDialog>(parent, "story_dialog",
                      [target, title = std::move(title), content = std::move(content),
                       callback = std::move(callback)](StoryDialog& dialog) {
                          dialog.target = target;
                          dialog.callback = callback;
                          dialog.title->SetText(title);
                          dialog.content->SetText(content);
                          dialog.content->SetLayout(Kestrel::Axis::Vertical);
                      });
}

void StoryDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("title", title)("content", content)("btn", btn);
}

void StoryDialog::OnStart() { btn->SetText(GetText("ui_i_know")); }

// It folds into the story button rather than fading.
void StoryDialog::OnDismiss(Callback<> after) {
    // Without a yes from BeginClose nothing happens: no flight, and neither the opener's callback
    // nor `after` runs.
    if (!BeginClose()) return;
    // With no target the dialog shrinks where it stands.
    const Vec2 to = target ? target->Position() : animationObj->Position();
    Sequence()
        .Append(Animate(animationObj).Move(to, 0.38f))
        .Join(Animate(animationObj).Scale(0, 0.38f))
        .OnComplete([this, after = std::move(after)] {
            GetNode().Destroy();
            HideEnd();
            after();
        });
}

void StoryDialog::HideEnd() {
    callback();
    BaseDialog::HideEnd();
}

// The truth

void TurlyDialog::Open(Ref<Node> parent, std::string content, Callback<> callback) {
    Load<TurlyDialog>(parent, "turly_dialog",
                      [content = std::move(content), callback = std::move(callback)](TurlyDialog& dialog) {
                          dialog.callback = callback;
                          dialog.content->SetText(content);
                          dialog.content->SetLayout(Kestrel::Axis::Vertical);
                      });
}

void TurlyDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("title", title)("content", content)("btn", btn)("show_clip", show_clip);
}

void TurlyDialog::OnStart() {
    title->SetText(GetText("ui_truly"));
    btn->SetText(GetText("ui_continue_det"));
}

// The base's closing work comes first, so it is done by the time the callback moves the case on.
void TurlyDialog::HideEnd() {
    BaseDialog::HideEnd();
    callback();
}

// Leaving

void ExitDialog::Open(Ref<Node> parent, Callback<> callback) {
    Load<ExitDialog>(parent, "exit_dialog",
                     [callback = std::move(callback)](ExitDialog& dialog) { dialog.callback = callback; });
}

void ExitDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("content", content)("exitText", exitText)("closeText", closeText);
    // The callback travels as OnDismiss's `after`, so closing the dialog another way leaves it
    // unrun.
    f.Handler("onClickExit", [this] { OnDismiss(callback); });
}

void ExitDialog::OnStart() {
    exitText->SetText(GetText("ui_level_ok"));
    closeText->SetText(GetText("ui_exit_cancel"));
    content->SetText(GetText("ui_exit_tip"));
    content->SetLayout(Kestrel::Axis::Vertical);
}

// Hearts

void GetLoveDialog::Open(Ref<Node> parent, bool isFail, Callback<> addLoveCallback, Callback<> exitCallback) {
    Load<GetLoveDialog>(parent, "get_love_dialog",
                        [isFail, addLoveCallback = std::move(addLoveCallback),
                         exitCallback = std::move(exitCallback)](GetLoveDialog& dialog) {
                            // GetDefaultSize, GetAdId and OnStart choose by this flag, so it has
                            // to be set before they are called.
                            dialog.m_isFail = isFail;
                            dialog.addLoveCallback = addLoveCallback;
                            dialog.exitCallback = exitCallback;
                            dialog.titleObj->SetActive(isFail);
                            dialog.timeDown->SetActive(isFail);
                            dialog.SetCanTouchOutCancel(!isFail);
                            if (isFail) Report("popup_window", "popup_id", "Detective_game_heart_auto");
                        });
}

// Negative time counts as 0, so the line never shows less. With 8.5 seconds left it says 8, with
// 9.5 it says 10. Only the first "{0}" is filled in, and a pattern without one comes back
// unchanged.
std::string GetLoveDialog::CountdownLine(const std::string& pattern, float secondsLeft) {
    // Halves go to the even neighbour.
    const auto seconds = static_cast<int>(std::nearbyint(std::max(0.f, secondsLeft)));
    std::string line = pattern;
    if (const auto at = line.find("{0}"); at != std::string::npos)
        line.replace(at, 3, std::to_string(seconds));
    return line;
}

void GetLoveDialog::Bind(Fields& f) {
    BaseDialog::Bind(f);
    f("title", title)("timeDown", timeDown)("content", content)("btn", btn)("adImg", adImg)("adBtn", adBtn);
    f("m_loveSkelParent", m_loveSkelParent)("titleObj", titleObj);
    f.Handler("OnClickVideo", [this] { OnClickVideo(); });
    f.Handler("CloseDialog", [this] { CloseDialog(); });
}

Vec2 GetLoveDialog::GetDefaultSize() const { return m_isFail ? Vec2{940, 1100} : Vec2{940, 1300}; }

std::string GetLoveDialog::GetAdId() const {
    return Link().Flagged(m_isFail ? "get_heart_double" : "get_heart");
}

void GetLoveDialog::OnStart() {
    if (m_isFail) title->SetText(GetText("ui_UI_D_title_ad_4"));
    std::string offer;
    // Each character '3' in the offer's text stands for the number of hearts, so a translation
    // must not use that digit for anything else.
    for (const char c : GetText("ui_UI_D_title_ad_7"))
        offer += c == '3' ? std::to_string(BuildConfig::LOVE_COUNT) : std::string(1, c);
    content->SetText(offer);
    content->SetLayout(Kestrel::Axis::Vertical);
    btn->SetText(GetText(m_isFail ? "ui_UI_D_title_ad_5" : "ui_fill_heart"));
    Link().SendMessage(Modes::Kestrel_Const::DEPTH_INCENTIVE_AD_SHOW, {GetAdId()});
    // The button's first sprite is for a video that is ready, the second for one that isn't, so
    // adBtn needs at least two.
    Link().AddVideoStateListener({this,
                                  [this](bool ready) {
                                      adImg->SetSprite(adBtn.at(ready ? 0 : 1));
                                      // A video that ended either way makes way for the next.
                                      if (ready) watching_ = false;
                                  }},
                                 true);
    Input::I().focusChanged.Connect(this, [this](bool focus) {
        if (focus) watching_ = false;
    });
    if (m_isFail) RefreshTimeDown();
    StartHeartAnimations();
}

// The hearts beat one after another, with starts spread over five seconds whatever their number:
// with 5 hearts the delays are 0, 1, 2, 3 and 4 seconds. Without hearts the loop doesn't run, so
// the division by count is never reached.
void GetLoveDialog::StartHeartAnimations() {
    const std::vector<Ref<Node>> hearts = m_loveSkelParent->Children();
    const auto count = static_cast<float>(hearts.size());
    for (std::size_t k = 0; k < hearts.size(); ++k) {
        const Ref<Node> heart = hearts[k];
        sequence = Sequence()
                       .AppendInterval(static_cast<float>(k) * 10 / count * 0.5f)
                       .Append(Animate(heart).PunchScale({0.25f, 0.25f}, 0.9f, 4));
    }
}

// Only the failure form counts down, and it stands still while a video is being watched.
// stopTimeDown is set before Leave, so a later update can't leave a second time.
void GetLoveDialog::OnUpdate() {
    if (!m_isFail || stopTimeDown || watching_) return;
    curTimeDown -= Time::kStep;
    if (curTimeDown < 0) stopTimeDown = true;
    RefreshTimeDown();
    if (stopTimeDown) Leave();
}

void GetLoveDialog::RefreshTimeDown() {
    timeDown->SetText(CountdownLine(GetText("ui_UI_D_title_ad_8"), curTimeDown));
    timeDown->SetLayout(Kestrel::Axis::Vertical);
}

void GetLoveDialog::OnClickVideo() {
    const std::string placement = GetAdId();
    Link().SendMessage(Modes::Kestrel_Const::DEPTH_INCENTIVE_AD_CLICK, {placement});
    watching_ = true;
    // The result belongs to the link and carries its own copy of the reward, so it doesn't need
    // the dialog to be there still. An open dialog closes first and pays through OnDismiss, which
    // also keeps the failure form from running exitCallback; a dialog that is closed or gone is
    // passed over and the reward paid directly. Without a reward the dialog stays as it is.
    const auto onResult = [dialog = Ref<GetLoveDialog>(this), pay = addLoveCallback](bool rewarded) {
        if (!rewarded) return;
        if (IsLive(dialog) && !dialog->IsDialogClose()) return dialog->OnDismiss(pay);
        pay();
    };
    Link().ShowVideo({&Link(), onResult}, placement);
}

// The ordinary form just hides. The failure form stops its clock first, so that the countdown
// can't call Leave as well.
void GetLoveDialog::CloseDialog() {
    if (!m_isFail) return Hide();
    stopTimeDown = true;
    Leave();
}

void GetLoveDialog::Leave() { OnDismiss(exitCallback); }

// The listener was registered under this dialog and writes to its image, so it has to go when the
// dialog does.
void GetLoveDialog::OnDestroy() { Link().RemoveVideoStateListener(this); }

void GetLoveDialog::HideEnd() {
    BaseDialog::HideEnd();
    sequence.Kill();
}

}  // namespace tricklet::Detective
