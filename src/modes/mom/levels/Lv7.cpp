#include "framework/widgets/TextBlend.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// The needle shakes in Mum's hand. Hold it still with one finger, and press start with another.
class Lv7 : public Modes::BaseLevel {
    Ref<Node> target_rect, line;
    /// The lines of the needle's trembling, shown while it shakes.
    Ref<Node> trembling;
    /// The parts of the needle, which shake together.
    std::vector<Ref<Node>> noodles;
    Ref<Kestrel::TextBlend> start_label;
    bool isClickNoodle = false, isStart = false;
    /// The shaking, and the settling.
    std::vector<Tween> sequences;

    void Bind(Fields& f) override {
        f("target_rect", target_rect)("line", line)("noodles", noodles)("start_label", start_label)(
            "trembling", trembling);
        f.Handler("OnClickStart", [this] { OnClickStart(); });
        f.State("isClickNoodle", isClickNoodle)("isStart", isStart);
    }

    void OnStart() override {
        SetContent(7);
        start_label->SetText(GetText("ui_start"));
        for (const Ref<Node>& noodle : noodles) SetMoveEvent(noodle);
        AddGameObjectPos(line);
        FixNoodleState(true, false);
    }

    /// Shakes the needle, or settles it: at its own height when `right`, else half the thread's height too
    /// high.
    void FixNoodleState(bool anim, bool right) {
        StopAnimation();
        trembling->SetActive(anim);
        const float a = right ? 0 : line->Size().y * 0.5f;
        for (const Ref<Node>& noodle : noodles) {
            const auto [b, c] = GetGameObjectPos(noodle);
            if (!anim) {
                sequences.push_back(Animate(noodle).MoveLocalY(c + a, 0.3f));
                continue;
            }
            Tween shake = Sequence();
            for (const Vec2 to :
                 {Vec2{b + 3, c + a / 2}, Vec2{b - 3, c + a}, Vec2{b + 3, c + a / 2}, Vec2{b, c},
                  Vec2{b - 3, c - a / 2}, Vec2{b + 3, c - a}, Vec2{b - 3, c - a / 2}, Vec2{b, c}})
                shake.Append(Animate(noodle).MoveLocal(to, 0.04f));
            sequences.push_back(shake.LoopForever());
        }
    }

    void StopAnimation() {
        for (Tween& tween : sequences) tween.Kill();
        sequences.clear();
    }

    void OnTouchStart(Ref<Node>, const Gesture&) override {
        if (std::exchange(isClickNoodle, true)) return;
        FixNoodleState(false, true);
    }

    void OnTouchEnd(Ref<Node>, const Gesture&) override {
        if (!std::exchange(isClickNoodle, false)) return;
        FixNoodleState(true, false);
    }

    void OnClickStart() {
        if (isStart || IsOver()) return;
        isStart = true;
        if (isClickNoodle) Win();
        FixNoodleState(false, isClickNoodle);
        // The run goes on when the settling ends, whatever a finger does to the needle meanwhile.
        After(0.3f, [this] { ShowLineAnimation(); });
    }

    void ShowLineAnimation() {
        const float eye = line->Parent()->ToLocal(target_rect->Position()).x;
        Animate(line).MoveLocalX(eye, 0.3f).OnComplete([this] {
            if (IsOver()) return GameOver();
            GameErr(line->Position());
            After(1, [this] {
                isStart = false;
                line->SetLocalPosition(GetGameObjectPos(line));
                FixNoodleState(true, false);
            });
        });
    }

    void DestoryGame() override {
        BaseLevel::DestoryGame();
        StopAnimation();
    }
};
TRICKLET_COMPONENT_AS(Lv7, "Mom.Lv7");

}  // namespace tricklet::Mom
