#include "engine/physics/Body.h"
#include "level/actors/Level_35_Trigger.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Steer the falling `balltarget` onto the collider named "cake". Touching any other starts the fall again.
class Level_63 : public Puzzle {
    /// World units (screen pixels) per second, sideways and upwards.
    float speed = 1, yspeed = -1;
    Ref<OperateMove> operateMove;
    Ref<Body> balltarget;
    /// Nothing has been touched yet in this fall.
    bool canMove = true;

    void Bind(Fields& f) override {
        f("speed", speed)("yspeed", yspeed)("operateMove", operateMove)("balltarget", balltarget);
    }
    void Start() override {
        operateMove->LeftCallBack.Connect(this, [this] { Steer(-speed); });
        operateMove->RightCallBack.Connect(this, [this] { Steer(speed); });
        operateMove->PointUpBack.Connect(this, [this] { Fall(); });
        balltarget->Get<Level_35_Trigger>()->TriggetAction.Connect(
            this, [this](const std::string& name) { Land(name); });
    }
    void Init() override {
        Puzzle::Init();
        PutHome(balltarget);
        canMove = true;
    }
    void Update() override {
        Puzzle::Update();
        if (Resting()) balltarget->SetVelocity({});
    }

    /// On the cake, or while a pop-up hides the fall.
    bool Resting() const { return win || IsPaused(); }
    /// After a wrong landing a held button changes nothing: the ball goes on as it went.
    void Steer(float sideways) {
        if (canMove && !Resting()) balltarget->SetVelocity({sideways, yspeed});
    }
    /// No button held: straight down, also after a wrong landing.
    void Fall() {
        if (!Resting()) balltarget->SetVelocity({0, yspeed});
    }
    void Land(const std::string& on) {
        if (std::exchange(canMove, false)) on == "cake" ? Solve() : FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_63);

}  // namespace tricklet
