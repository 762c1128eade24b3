#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A balloon on the pump grows with each stroke of the handle and bursts on the fourth. Strokes
/// with no balloon on the pump only move the handle.
class SW_Level_5 : public SWLevelBase {
    static constexpr Vec2 kHandleDown{-242, 335};
    static constexpr float kStroke = 0.3f;
    static constexpr int kBurst = 5;

    bool _pumping = false;
    int _balloonState = 0;
    Vec2 _handleUp;
    Ref<Button> handle;
    Ref<SWItemTrigger> pump;
    Ref<SWDragItem> dragBalloon;
    std::vector<Ref<Node>> balloonStatus;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("handle", handle)("pump", pump)("dragBalloon", dragBalloon)("balloonStatus", balloonStatus);
        f.State("pumping", _pumping)("balloonState", _balloonState);
    }

    void Start() override {
        SWLevelBase::Start();
        _handleUp = handle->GetNode().AnchoredPosition();
        handle->onClick.Connect(this, &SW_Level_5::OnClickedHandle);
    }

    void OnEndDrag(const PointerEvent& event) override {
        SWLevelBase::OnEndDrag(event);
        if (!pump->IsInsideObj(&dragBalloon->GetNode())) return;
        _balloonState = 1;
        dragBalloon->SetActive(false);
        balloonStatus[0]->SetActive(true);
    }

    // One stroke: down, back up, a puff of air, and a short rest before the next.
    void OnClickedHandle() {
        if (std::exchange(_pumping, true)) return;
        Node& node = handle->GetNode();
        Sequence()
            .Append(Animate(&node).MoveAnchored(kHandleDown, kStroke))
            .Append(Animate(&node).MoveAnchored(_handleUp, kStroke))
            .AppendCallback([this] {
                Blow();
                DelayDoAction([this] { _pumping = false; }, kStroke);
            });
    }

    void Blow() {
        if (_balloonState == 0 || _balloonState >= kBurst) return;
        ++_balloonState;
        for (std::size_t i = 0; i < balloonStatus.size(); ++i) {
            balloonStatus[i]->SetActive(static_cast<int>(i) == _balloonState - 1);
        }
        if (_balloonState != kBurst) return;
        SWAudioManager::PlayOnce(SWAudioManager::BALLOON_BOOM);
        DelayDoAction(
            [this] {
                balloonStatus[4]->SetActive(false);
                balloonStatus[5]->SetActive(true);
            },
            0.5f);
    }
};
TRICKLET_COMPONENT(SW_Level_5);

}  // namespace tricklet::Spotwise
