/*
 * Asks the application, before the dialog appears, whether to show the way to the main game, and
 * fills in the locked or the open state from its answer. The block's button only takes down the
 * advert and sends a message; it does not go through `OnDismiss`.
 */
#include <tuple>

#include "engine/ui/Button.h"
#include "modes/template/dialogs/OverDialog.h"

namespace tricklet::Modes {

/// Closes a detective case. If the application wishes, it shows how many more cases open the main game.
class CaseOverDialog : public OverDialog {
    Ref<Node> logoRect, rateRect, lockRect, openRect;
    Ref<Text> lockGuideText, openNameText, rateText;
    Ref<Image> fillImg;
    Ref<Button> goNormalBtn;

    void Bind(Fields& f) override {
        OverDialog::Bind(f);
        f("logoRect", logoRect)("rateRect", rateRect)("lockRect", lockRect)("openRect", openRect);
        f("lockGuideText", lockGuideText)("openNameText", openNameText)("rateText", rateText);
        f("fillImg", fillImg)("goNormalBtn", goNormalBtn);
    }

    void Awake() override { goNormalBtn->onClick.Connect(this, &CaseOverDialog::GotoNormalTheme); }

    void RefreshPersentLabel() override {
        const auto [show, target, current] = Kestrel::KestrelConector::I()
                                                 .Invoke(Kestrel_Const::GET_NORMAL_UNLOCK_RATE)
                                                 .Get<std::tuple<bool, int, int>>();
        rateRect->SetActive(show);
        logoRect->SetScale(show ? 0.8f : 1);
        logoRect->SetAnchoredPosition({0, show ? 204.f : 89.f});
        if (show) ShowUnlockRate(target, current);
    }

    // Only the Chinese stores ask for this block.
    void ShowUnlockRate(int target, int current) {
        openRect->SetActive(current >= target);
        lockRect->SetActive(current < target);
        // The count, the bar and the division below are only for a target still ahead. A target of
        // 0 with 0 solved counts as reached and returns here.
        if (current >= target) return openNameText->SetText("谜题");
        lockGuideText->SetText(fmt::format("再过{}关即可解锁新玩法", target - current));
        // With 4 of 10 solved, the text above says 6 more and the bar stands at 0.09 + 0.91 * 0.4
        // = 0.454. At 0 it still shows its first 9 percent.
        fillImg->SetFillAmount(
            Lerp(0.09f, 1.f, Clamp01(static_cast<float>(current) / static_cast<float>(target))));
        rateText->SetText(fmt::format("{}/{}", current, target));
    }

    void GotoNormalTheme() {
        // `OnDismiss` would do this, but this way out does not pass through it.
        HideNativeAd();
        Link().SendMessage(Kestrel_Const::GOTO_NORMAL);
    }
};
TRICKLET_COMPONENT(CaseOverDialog);

}  // namespace tricklet::Modes
