#include <cmath>
#include <numbers>
#include <optional>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `targetTran` stands upside down. Pressing `ctrlCell` and moving the finger round turns it with the finger;
/// let go within `kUprightBy` degrees of upright and it settles upright. `earTran` is in front of it except
/// while it turns.
class Level_266 : public Puzzle {
    static constexpr float kUprightBy = 10, kSettle = 0.5f, kUpsideDown = 180;

    Ref<OperateCell> ctrlCell;
    Ref<Node> targetTran, earTran;
    /// Pixels sideways from the press before the turning starts.
    float scash = 30;

    /// From the finger's direction to the object's angle, fixed at the first turning frame of a drag.
    std::optional<float> offRotate;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("targetTran", targetTran)("earTran", earTran)("scash", scash);
        f.State("win", win);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = IsRotate = false;
        Animate(targetTran).Kill();
        targetTran->SetRotation(kUpsideDown);
        earTran->BringToFront();
    }
    void OnDrag() override {
        if (target != ctrlCell) return;
        const Vec2 pointer = Input::I().Pointer();
        if (std::abs(pointer.x - checkOnclick.x) < scash) return;
        IsRotate = true;
        // The object keeps the angle it had to the finger when the turning began, so it starts without a
        // jump.
        const float finger = Degrees(pointer - targetTran->Position());
        if (!offRotate) {
            Animate(targetTran).Kill();
            offRotate = targetTran->Rotation() - finger;
        }
        earTran->SendToBack();
        targetTran->SetRotation(WrapDegrees(finger + *offRotate));
    }
    void OnRelease() override {
        offRotate.reset();
        if (!target) return;
        if (target == ctrlCell) {
            const float z = WrapDegrees(targetTran->Rotation());
            if (z <= kUprightBy || z >= 360 - kUprightBy) {
                Decide();
                Animate(targetTran).Rotate(0, kSettle).OnComplete([this] {
                    earTran->BringToFront();
                    Solve(content);
                });
            } else {
                Animate(targetTran).Rotate(kUpsideDown, kSettle).OnComplete([this] {
                    earTran->BringToFront();
                });
            }
        }
        // A tap, or a release on any other piece.
        if (!IsRotate) Fail(target);
    }

    static float Degrees(Vec2 direction) {
        return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    }
};
TRICKLET_COMPONENT(Level_266);

}  // namespace tricklet
