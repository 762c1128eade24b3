#include <cmath>
#include <numbers>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Dragging the leg `manLegCell` turns it about its pivot with the finger, at most 90 degrees either way from
/// rest; let go, it swings back with a cross. The foot `footCell` follows the finger: let go on `checkCell`
/// (under it, or the next below) it wins, anywhere else it glides home with a cross.
class Level_246 : public Puzzle {
    static constexpr float kSwingBackSeconds = 0.4f, kHomeSeconds = 0.5f;

    Ref<OperateCell> checkCell, footCell, manLegCell;

    Ref<Node> targetTran;
    Vec2 footOriPos;
    /// Degrees: what the finger's angle about the pivot is added to, taken at the first frame of a drag.
    std::optional<float> offRotate;
    /// The leg's angle, in (-180, 180].
    float lastS = 0;

    void Bind(Fields& f) override {
        f("checkCell", checkCell)("footCell", footCell)("manLegCell", manLegCell);
        f.State("lastS", lastS);
    }
    void Init() override {
        Puzzle::Init();
        targetTran = manLegCell;
        Animate(targetTran).Kill();
        targetTran->SetRotation(0);
        footOriPos = footCell->Position();
        lastS = 0;
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != manLegCell) return;
        const Vec2 rDir = Input::I().Pointer() - targetTran->Position();
        if (rDir == Vec2{}) return;
        const float finger = Degrees(rDir);
        if (!offRotate) offRotate = targetTran->Rotation() - finger;
        // Within 90 degrees either side of rest.
        float z = std::fmod(std::fmod(finger + *offRotate, 360.0f) + 360.0f, 360.0f);
        if (z > 90 && z < 180) z = 90;
        if (z >= 180 && z < 270) z = 270;
        targetTran->SetRotation(z);
        lastS = z >= 180 ? z - 360 : z;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        offRotate.reset();
        if (win || mask || !target) return;
        if (target == footCell) {
            const Vec2 at = footCell->Position();
            if (UiHitted(at, 0) == checkCell || UiHitted(at, 1) == checkCell) {
                Solve(content);
            } else {
                Glide(footCell, footOriPos, kHomeSeconds);
                Fail(content);
            }
        } else if (target == manLegCell) {
            Animate(targetTran).Kill();
            Animate(targetTran).Rotate(0, kSwingBackSeconds);
            Fail(content);
        }
    }

    static float Degrees(Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }
};
TRICKLET_COMPONENT(Level_246);

}  // namespace tricklet
