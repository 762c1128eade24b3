#include "engine/Random.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Three cups come down over the ball and change places five times; the cups take taps only once they
/// rest. What a tap on a cup does is up to the cup's own button.
class SW_Level_143 : public SWLevelBase {
    /// Listed by place: the swaps keep the entries in step with where the cups stand.
    std::vector<Ref<Node>> cups;
    Ref<Node> ball;
    bool _doingAnim = false;
    int _exchangeCupTimes = 0;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("cups", cups)("ball", ball);
        f.State("doingAnim", _doingAnim)("exchangeCupTimes", _exchangeCupTimes);
    }

    void Start() override {
        SWLevelBase::Start();
        DoAnim();
    }

    void SetCupsEnableClick(bool enable) {
        for (const Ref<Node>& cup : cups) cup->Get<Button>()->SetInteractable(enable);
    }

    void DoAnim() {
        _doingAnim = true;
        SetCupsEnableClick(false);
        ball->SetActive(true);
        ball->SetAnchoredPosition(ball->AnchoredPosition() + Vec2{0, 50});
        for (const Ref<Node>& cup : cups) cup->SetAnchoredPosition(cup->AnchoredPosition() + Vec2{0, 100});
        Tween show = Sequence().AppendInterval(0.5f).Append(Animate(ball).MoveAnchoredY(150, 0.5f));
        for (const Ref<Node>& cup : cups) show.Join(Animate(cup).MoveAnchoredY(150, 0.5f));
        show.AppendCallback([this] { ball->SetActive(false); }).AppendInterval(0.5f).AppendCallback([this] {
            DoRandomExchangeCups();
        });
    }

    void DoRandomExchangeCups() {
        int r1 = 0, r2 = 0;
        while (r1 == r2) {
            r1 = Random::Int(0, 3);
            r2 = Random::Int(0, 3);
        }
        const Ref<Node> a = cups[r1], b = cups[r2];
        Sequence()
            .Append(Animate(a).Move(b->Position(), 0.2f))
            .Join(Animate(b).Move(a->Position(), 0.2f))
            .AppendCallback([this, r1, r2] { std::swap(cups[r1], cups[r2]); })
            .AppendInterval(0.1f)
            .AppendCallback([this] {
                if (++_exchangeCupTimes < 5) return DoRandomExchangeCups();
                _doingAnim = false;
                SetCupsEnableClick(true);
            });
    }

    void OnBeginDrag(const PointerEvent& event) override {
        if (!_doingAnim) SWLevelBase::OnBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override {
        if (!_doingAnim) SWLevelBase::OnDrag(event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (!_doingAnim) SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_143);

}  // namespace tricklet::Spotwise
