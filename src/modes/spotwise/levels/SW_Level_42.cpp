#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A shake: the cat faints, drops its rod, and the bucket falls over. The worm only feeds the pond.
///
/// Until then the bucket sits wedged in the mud: a finger on it only wobbles it, while the fish under it
/// rattles it now and then, and harder whenever the phone leans a little, so that a shake comes to mind.
class SW_Level_42 : public SWLevelBase {
    static constexpr float kRattleEvery = 2.5f;
    /// How far the phone leans, in g, before the bucket rattles at once.
    static constexpr float kLean = 0.2f;

    bool _didShark = false;
    Ref<SWItemTrigger> pool;
    Ref<SWDragItem> earthworm;
    Ref<Node> catNormalFace, catFaintFace, fishingRod, bucket, bucketFallDown;
    Tween _bucketAnim;
    float _sinceRattle = 0;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("pool", pool)("earthworm", earthworm)("catNormalFace", catNormalFace)("catFaintFace", catFaintFace);
        f("fishingRod", fishingRod)("bucket", bucket)("bucketFallDown", bucketFallDown);
        f.State("didShark", _didShark);
    }

    void OnEnable() override { openShark = true; }

    void Update() override {
        SWLevelBase::Update();
        if (_didShark) return;
        _sinceRattle += Time::kStep;
        const bool leaning = std::abs(Input::I().Gravity().x) > kLean;
        if (_sinceRattle >= kRattleEvery || (leaning && !_bucketAnim.IsActive())) Rattle(leaning ? 9 : 5);
    }

    void OnPointerDown(const PointerEvent& event) override {
        // Stuck fast: pulled or tapped, it only rocks where it stands.
        if (event.hit == bucket && !_didShark && !_bucketAnim.IsActive()) {
            _bucketAnim = Animate(bucket).PunchRotation(6, 0.35f, 6);
        }
    }

    void Rattle(float degrees) {
        _sinceRattle = 0;
        _bucketAnim.Kill();
        bucket->SetRotation(0);
        _bucketAnim = Animate(bucket).ShakeRotation(degrees, 0.3f);
    }

    void SharkDevice() override {
        SWLevelBase::SharkDevice();
        if (std::exchange(_didShark, true)) return;
        _bucketAnim.Kill();
        catNormalFace->SetActive(false);
        catFaintFace->SetActive(true);
        Animate(fishingRod).MoveAnchoredY(-150, 0.2f);
        bucket->SetActive(false);
        bucketFallDown->SetActive(true);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == earthworm && pool->IsInsideObj(&earthworm->GetNode())) {
            Animate(&earthworm->GetNode()).Fade(0, 0.1f).OnComplete([this] { earthworm->SetActive(false); });
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_42);

}  // namespace tricklet::Spotwise
