/*
 * Update waits one second and starts the show once: cups and lemon drop in, the lemon is hidden,
 * and the cups swap four times. After that OnDrag watches the cups' heights and brings the lemon
 * back when both are high enough. The retry button replays the show through the same DoShowAnim,
 * with the pieces put back first. One flag keeps the first start from repeating, one keeps shows
 * from overlapping, and one lets the lemon fall once per show.
 */
#include "engine/Random.h"
#include "engine/Time.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Two cups come down over a lemon and swap about. However closely the player watches, the lemon is under
/// neither cup alone: it drops out of one of them only when both are lifted at once, with two fingers.
class SW_Level_29 : public SWLevelBase {
    static constexpr float kLifted = 400;

    float _timer = 0;
    bool _didDoStartAnim = false, _doingAnim = false, _showLemon = false;
    std::vector<Ref<SWDragItem>> cups;
    std::vector<Ref<Node>> shadows;
    Ref<Node> retryBtn;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("cups", cups)("shadows", shadows)("retryBtn", retryBtn);
        f.State("didDoStartAnim", _didDoStartAnim)("doingAnim", _doingAnim)("showLemon", _showLemon);
    }

    void Start() override {
        SWLevelBase::Start();
        SetStartPosition();
    }

    void SetStartPosition() {
        // Only the heights are reset; each piece keeps its own x, and the shadows shrink to
        // nothing to match cups that are far up.
        for (const Ref<SWDragItem>& cup : cups) cup->SetAnchoredPosition({cup->AnchoredPosition().x, 1000});
        for (const Ref<Node>& shadow : shadows) shadow->SetScale(0);
        Node& lemon = target->GetNode();
        lemon.SetAnchoredPosition({lemon.AnchoredPosition().x, 800});
        target->SetActive(true);
    }

    void Update() override {
        if (_didDoStartAnim) return;
        _timer += Time::kStep;
        if (_timer >= 1) {
            _didDoStartAnim = true;
            DoShowAnim(false);
        }
    }

    NodeTweens CupTweens(int i) { return Animate(&cups.at(i)->GetNode()); }

    /// Both cups to these x at once.
    Tween Swap(float x0, float x1) {
        return Sequence()
            .Append(CupTweens(0).MoveAnchoredX(x0, 0.4f))
            .Join(CupTweens(1).MoveAnchoredX(x1, 0.4f));
    }

    void DoShowAnim(bool reset) {
        // A retry during a running show is dropped; otherwise two sequences would move the same
        // cups at once.
        if (_doingAnim) return;
        _doingAnim = true;
        if (reset) SetStartPosition();
        // The joined drops last as long as the slowest, 0.5 seconds; with the 0.2 pause and four
        // swaps of 0.4 the show takes 2.3. The even number of swaps leaves cup 0 at -200 and cup 1
        // at 200.
        Sequence()
            .Append(Animate(&target->GetNode()).MoveAnchoredY(50, 0.4f))
            .Join(CupTweens(0).MoveAnchoredY(100, 0.5f))
            .Join(CupTweens(1).MoveAnchoredY(100, 0.5f))
            .AppendInterval(0.2f)
            .AppendCallback([this] { target->SetActive(false); })
            .Append(Swap(200, -200))
            .Append(Swap(-200, 200))
            .Append(Swap(200, -200))
            .Append(Swap(-200, 200))
            .AppendCallback([this] {
                _doingAnim = false;
                _showLemon = false;
            });
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        for (size_t i = 0; i < cups.size(); ++i) {
            // Matching by finger lets two fingers each drive the shadow of their own cup.
            if (cups[i]->PointerId == event.finger) {
                // The shadow is full size with the cup at its resting height and shrinks as it
                // rises: y 100 gives 900/900 = 1, y 550 gives 0.5, y 1000 gives 0.
                shadows.at(i)->SetScale((1000 - cups[i]->AnchoredPosition().y) / 900);
            }
        }
        if (_showLemon) return;
        if (cups[0]->AnchoredPosition().y > kLifted && cups[1]->AnchoredPosition().y > kLifted) {
            _showLemon = true;
            Node& lemon = target->GetNode();
            // The cup is picked only now, so nothing in the swaps decides where the lemon falls
            // from.
            lemon.SetPosition(Random::Pick(cups)->GetNode().Position());
            target->SetActive(true);
            Animate(&lemon).MoveAnchoredY(-100, 0.5f);
            Animate(&lemon).Spin(360, 0.5f);
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        for (size_t i = 0; i < cups.size(); ++i) {
            // The shadow grows back over the cup's own reset time, so the two settle together.
            if (cups[i]->PointerId == event.finger) Animate(shadows.at(i)).Scale(1, cups[i]->resetDuration);
        }
        SWLevelBase::OnEndDrag(event);
    }

    void OnPointerDown(const PointerEvent& event) override {
        if (event.hit == retryBtn) Animate(retryBtn).Scale(1.1f, 0.1f);
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (event.hit != retryBtn) return;
        Animate(retryBtn).Scale(1, 0.1f);
        DoShowAnim(true);
    }
};
TRICKLET_COMPONENT(SW_Level_29);

}  // namespace tricklet::Spotwise
