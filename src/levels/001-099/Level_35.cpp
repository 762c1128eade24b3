#include "level/actors/Level_35_Trigger.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Steer the ball to the collider named "exit". Any other one sends it back to the start.
class Level_35 : public Puzzle {
    Ref<Level_35_Trigger> balltarget;
    Ref<OperateMove> operateMove;
    /// Screen pixels a frame, while a direction is held: the ball is quicker at a higher frame rate, and
    /// crosses the maze in more frames on a larger screen.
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
        const Vec2 from = ball.AnchoredPosition();
        ball.SetPosition(ball.Position() + direction * speed);
        // Clockwise on the way right or down, by the length rolled on the stage.
        const Vec2 rolled = ball.AnchoredPosition() - from;
        ball.SetRotation(ball.Rotation() + (rolled.y - rolled.x) / (ball.Size().x / 2) * kDegreesPerRadian);
    }
    void OnTouched(const std::string& name) {
        if (!std::exchange(canMove, false)) return;
        name == "exit" ? Solve() : FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_35);

}  // namespace tricklet
