#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A shake: the cat faints, drops its rod, and the bucket falls over. The worm only feeds the pond.
class SW_Level_42 : public SWLevelBase {
    bool _didShark = false;
    Ref<SWItemTrigger> pool;
    Ref<SWDragItem> earthworm;
    Ref<Node> catNormalFace, catFaintFace, fishingRod, bucket, bucketFallDown;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("pool", pool)("earthworm", earthworm)("catNormalFace", catNormalFace)("catFaintFace", catFaintFace);
        f("fishingRod", fishingRod)("bucket", bucket)("bucketFallDown", bucketFallDown);
        f.State("didShark", _didShark);
    }

    void OnEnable() override { openShark = true; }

    void SharkDevice() override {
        SWLevelBase::SharkDevice();
        if (std::exchange(_didShark, true)) return;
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
