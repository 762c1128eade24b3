#include "modes/template/dialogs/OverDialog.h"

#include <array>

#include "engine/motion/ClipPlayer.h"

namespace tricklet::Fool {

namespace {

/// By the number of levels solved, less one: Bruno's mood, and the puff that comes out of him.
constexpr std::array ANGER_SK{0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5};
constexpr std::array<std::string_view, 15> BLOW_ANIM_NAME{"", "",  "3", "",  "2", "2", "1", "1",
                                                          "", "1", "1", "1", "1", "",  "4"};

constexpr float kBarSeconds = 0.6f;

}  // namespace

/// A fuse burns towards a gift while Bruno, the butt of every prank, grows crosser. The buttons wait
/// until the flame has moved on.
class OverDialog : public Modes::OverDialog {
    /// Holds "mask" with its "bar", "gift" and "fire".
    Ref<Node> progressObj;
    /// Holds "blow" with its "anim" and the places "b1" to "b4".
    Ref<Node> anger;
    /// The six moods.
    std::vector<Template> angers;

    void Bind(Fields& f) override {
        Modes::OverDialog::Bind(f);
        f("progressObj", progressObj)("anger", anger)("angers", angers);
    }

    Tween GrowIn(float /*scale*/) override { return Sequence(); }

    void RefreshPersentLabel() override {
        isClickEnable = false;
        const int saved = Mode().prefs.GetOverProgressLevel();
        progressObj->SetActive(saved < Mode().build.GetResListCount());
        UpProgressView(static_cast<float>(saved));
        RecordCompletion();
        FixAngerState();
    }

    void ShowProgress() override {
        const int saved = Mode().prefs.GetOverProgressLevel();
        if (saved >= CurPlayLevel()) return ShowOverAnimation();

        const auto place = [this](float level) { UpProgressView(level); };
        AnimateValue(static_cast<float>(saved), static_cast<float>(CurPlayLevel()), kBarSeconds, place)
            .OnComplete([this] {
                Mode().prefs.UpOverProgressLevel(CurPlayLevel());
                ShowOverAnimation();
            });
        Tween flicker = Sequence().SetLoops(3);
        for (const float angle : {10.f, 0.f, -10.f, 0.f})
            flicker.Append(Animate(progressObj->Find("fire")).Rotate(angle, 0.05f));
    }

    /// Puts the end of the bar, and the flame, at that many levels' share of the way to the gift.
    void UpProgressView(float level) {
        const Ref<Node> bar = progressObj->Find("bar"), fire = progressObj->Find("fire");
        const float share = level / static_cast<float>(Mode().build.GetResListCount());
        const float front = Lerp(progressObj->Find("mask")->WorldBounds().min.x,
                                 progressObj->Find("gift")->WorldBounds().min.x, share);
        bar->SetPosition(bar->Position() + Vec2{front - bar->WorldBounds().max.x, 0});
        fire->SetPosition({front, fire->Position().y});
    }

    void ShowOverAnimation() {
        if (IsDone()) HideProgressView();
        ShowHandAnimation();
        isClickEnable = true;
    }

    void HideProgressView() {
        Animate(progressObj).FadeAll(0, 0.3f).SetDelay(1).OnComplete([this] {
            progressObj->SetActive(false);
        });
    }

    void FixAngerState() {
        const int step = std::clamp(Mode().prefs.GetCurLevel(), 1, Mode().build.GetResListCount()) - 1;
        const int mood = ANGER_SK.at(step);
        const Ref<ClipPlayer> bruno = angers.at(mood).Instantiate<ClipPlayer>(anger);
        bruno->GetNode().SendToBack();
        const std::string_view clip = mood == 0 ? "weixiao" : mood == 5 ? "animation" : "shengqi";
        mood > 1 ? bruno->PlayLoop(clip) : bruno->Play(clip);

        const Ref<Node> blow = anger->Find("blow");
        const std::string_view puff = BLOW_ANIM_NAME.at(step);
        blow->SetActive(!puff.empty());
        if (puff.empty()) return;
        const Ref<Node> anim = blow->Find("anim");
        anim->SetLocalPosition(blow->Find(fmt::format("b{}", puff))->LocalPosition());
        anim->Get<ClipPlayer>()->PlayLoop(puff);
    }
};
TRICKLET_COMPONENT_AS(OverDialog, "Fool.OverDialog");

}  // namespace tricklet::Fool
