#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "level/pieces/OperateButton.h"

namespace tricklet {

/// A piece: something to tap, drag or turn. In a template, `"OperateCell": {}` makes one to tap and
/// `"OperateCell": true` one to drag. A box collider on its node is cut to 50 units inside its edges.
class OperateCell : public Component {
public:
    /// It follows one finger, turns with the rotate handle, turns with two fingers.
    bool CanMove = false, CanRotate = false, DoubleRotate = false;
    /// Added if the node has none.
    Ref<OperateButton> thisBtn;
    /// The rotate handle while this piece has it, and where it sits then: by default the top right corner.
    Ref<OperateButton> LRCtrlBtn;
    Ref<Node> LRCtrlAnchor;
    /// Parts that a level shows and hides.
    std::vector<Ref<Node>> childrens;

    /// With the name of the other collider's node.
    Signal<const std::string&> ColliderEnterAction, ColliderExitAction;
    Signal<Ref<OperateCell>, const std::string&> OperateColliderEnterAction, OperateColliderExitAction;
    /// Runs when `PlayHideAnim` has finished.
    Callback<> HideAction;

    void Init(bool canMove) { CanMove = canMove; }
    /// Degrees anticlockwise, from 0 up to 360.
    float CellRotation() const { return WrapDegrees(Rotation()); }

    /// A short wobble.
    void PlaySharkScale();
    /// Shrinks to nothing in half a second.
    void PlayHideAnim(bool spin);
    void ScaleHideCompeled() { HideAction(); }

    /// Takes and gives up the rotate handle, if `CanRotate`.
    void OnFocus(Ref<OperateButton> handle);
    void Unfocus();

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CarryHandle();

    Tween wobble_;
    bool rotating_ = false;
    /// The piece's angle less the finger's bearing, while the handle is held.
    std::optional<float> grip_;
};

}  // namespace tricklet
