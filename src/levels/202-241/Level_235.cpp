#include "levels/kit/HeldWay.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A piece that falls to the bottom rest `bottomAn` while the phone is upright and to the top one, `topAn`,
/// while it is upside down, its edge always against the same wall whatever its size. Pinched down to
/// `showScale` or smaller, it fits through the opening there, and upside down it falls on to `winTopAn`.
/// A bigger piece that has come to rest against the top cues "stuck".
class Level_235 : public Puzzle {
    /// Of every glide towards a rest.
    static constexpr float kFallSeconds = 0.5f;
    /// How near its rest a falling piece has come to rest, in screen units.
    static constexpr float kRestedWithin = 20;

    Ref<OperateCell> result;
    /// `targetRect` has the piece's size at scale 1; `tempRect` marks where it is falling to.
    Ref<Node> targetRect, tempRect, topAn, bottomAn, winTopAn;
    float minScale = 0.3f, maxScale = 2, showScale = 1;

    /// The piece is small enough for the opening.
    bool canWin = false;
    std::optional<Vec2> oriScale;
    /// The piece lies against the top, too big to go on.
    bool stuck = false;

    void Bind(Fields& f) override {
        f("result", result)("targetRect", targetRect)("tempRect", tempRect)("_topAn", topAn)("_bottomAn",
                                                                                             bottomAn);
        f("winTopAn", winTopAn)("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("canWin", canWin)("stuck", stuck);
    }
    void Init() override {
        Puzzle::Init();
        canWin = stuck = false;
        if (!oriScale) oriScale = result->Scale();
        result->SetScale(*oriScale);
        result->SetPosition(bottomAn->Position());
    }
    void OnScale(float value) override {
        if (target != result || win) return;
        canWin = Pinch(result, value, minScale, maxScale) <= showScale;
        const float y = result->Position().y;
        if (y > topAn->Position().y) result->SetPosition(topAn->Position());
        if (y < bottomAn->Position().y) result->SetPosition(bottomAn->Position());
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const HeldWay held = PhoneHeld();
        if (held == HeldWay::UpsideDown && canWin) {
            Decide();
            Glide(result, winTopAn->Position(), kFallSeconds, {this, [this] { Solve(content); }});
        } else if (held == HeldWay::UpsideDown) {
            FallTo(topAn, 1);
            if (!stuck && Distance(result->Position(), tempRect->Position()) <= kRestedWithin) {
                stuck = true;
                Cue("stuck");
            }
        } else if (held == HeldWay::Upright) {
            stuck = false;
            FallTo(bottomAn, -1);
        }
    }
    /// One step towards the rest at `side` (1 above, -1 below), where a piece of scale 1 lies on `rest`
    /// itself. Each step sets out anew to get there in `kFallSeconds`, so the piece slows as it arrives.
    void FallTo(const Ref<Node>& rest, float side) {
        const float gap = targetRect->Size().y * 0.5f * (1 - result->Scale().y);
        tempRect->SetAnchoredPosition(rest->AnchoredPosition() + Vec2{0, side * gap});
        const Vec2 at = result->Position();
        result->SetPosition(at + (tempRect->Position() - at) * (Time::kStep / kFallSeconds));
    }
};
TRICKLET_COMPONENT(Level_235);

}  // namespace tricklet
