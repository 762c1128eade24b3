#include "level/actors/Level_35_Trigger.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Steer the ball to the collider named "exit". Any other one sends it back to the start.
class Level_35 : public Puzzle {
    Ref<Level_35_Trigger> balltarget;
    Ref<OperateMove> operateMove;
    /// Stage units a step, so that the maze plays alike on every screen.
    float speed = 1;
    bool canMove = true;

    void Bind(Fields& f) override { f("balltarget", balltarget)("operateMove", operateMove)("speed", speed); }
    void Start() override {
        operateMove->UpCallBack.Connect(this, [this] { Roll({0, 1}); });
        operateMove->DownCallBack.Connect(this, [this] { Roll({0, -1}); });
        operateMove->LeftCallBack.Connect(this, [this] { Roll({-1, 0}); });
        operateMove->RightCallBack.Connect(this, [this] { Roll({1, 0}); });
        balltarget->TriggetAction.Connect(this, [this](const std::string& name) { OnTouched(name); });
    }
    void Init() override {
        Puzzle::Init();
        PutHome(balltarget);
        canMove = true;
    }

    void Roll(Vec2 direction) {
        if (!canMove) return;
        Node& ball = balltarget->GetNode();
        ball.SetAnchoredPosition(ball.AnchoredPosition() + direction * speed);
        // Clockwise on the way right or down.
        ball.SetRotation(ball.Rotation() +
                         (direction.y - direction.x) * speed / (ball.Size().x / 2) * kDegreesPerRadian);
    }
    void OnTouched(const std::string& name) {
        if (!std::exchange(canMove, false)) return;
        name == "exit" ? Solve() : FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_35);

}  // namespace tricklet
