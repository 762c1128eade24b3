#include "app/ui/UIManager.h"
#include "level/actors/Level_35_Trigger.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drive the car into the free bay, on the second of the car park's two screens. `UDCtrl` drives it forwards
/// and back, `LRCtrl` steers; anything named "car" that it touches sends it back to the start. Driving past
/// `RTrigger` slides the car park one screen on under the car, and past `LTrigger` back again.
///
/// The car is parked once each of its corners `LT`, `RT`, `LB` and `RB` lies on one of the bay's three
/// pieces. The car itself must take no finger, or it would hide the bay from that test.
class Level_197 : public Puzzle {
    static constexpr float kScrollOn = 2, kScrollBack = 1;

    Ref<OperateCell> canInCell, canInCell2, canInCell3;
    Ref<Level_35_Trigger> carTrigger;
    Ref<Node> car, playContent, LT, RT, LB, RB, LTrigger, RTrigger, placeTarget, tempRect;
    Ref<OperateMove> UDCtrl, LRCtrl;
    /// Degrees a second, and the car park's units a second.
    float rotateSp = 100, moveSp = 100;

    Vec2 oriCarPos, placeOriPos;
    bool changeScene = false, carCanMove = true;
    /// 0 on the first screen, 1 on the second.
    int state = 0;
    RoutineHandle scroll;

    void Bind(Fields& f) override {
        f("canInCell", canInCell)("canInCell2", canInCell2)("canInCell3", canInCell3)("carTrigger",
                                                                                      carTrigger);
        f("car", car)("playContent", playContent)("LT", LT)("RT", RT)("LB", LB)("RB", RB);
        f("LTrigger", LTrigger)("RTrigger", RTrigger)("UDCtrl", UDCtrl)("LRCtrl", LRCtrl);
        f("placeTarget", placeTarget)("tempRect", tempRect)("rotateSp", rotateSp)("moveSp", moveSp);
        f.State("state", state)("changeScene", changeScene)("carCanMove", carCanMove);
    }
    void Start() override {
        UDCtrl->UpCallBack.Connect(this, [this] { Drive(1); });
        UDCtrl->DownCallBack.Connect(this, [this] { Drive(-1); });
        LRCtrl->LeftCallBack.Connect(this, [this] { Steer(1); });
        LRCtrl->RightCallBack.Connect(this, [this] { Steer(-1); });
        carTrigger->TriggetAction.Connect(
            this, [this](const std::string& name) { CarTrigger_TriggetAction(name); });
    }
    void Init() override {
        Puzzle::Init();
        scroll.Stop();
        if (oriCarPos == Vec2{}) {
            oriCarPos = car->Position();
            placeOriPos = playContent->Position();
        }
        playContent->SetPosition(placeOriPos);
        state = 0;
        car->SetPosition(oriCarPos);
        car->SetRotation(0);
        changeScene = false;
        carCanMove = true;
        placeTarget->SetAnchoredPosition({UIManager::I().CanvasSize().x * 0.5f, 0});
    }

    // The pads, a step at a time

    /// Along the car's own up axis, forwards (1) or back (-1).
    void Drive(float way) {
        if (!carCanMove) return;
        const Vec2 ahead = Vec2{0, 1}.Rotated(car->Rotation());
        car->SetAnchoredPosition(car->AnchoredPosition() + ahead * (way * moveSp * Time::kStep));
    }
    /// Anticlockwise (1) or clockwise (-1).
    void Steer(float way) {
        if (carCanMove) car->SetRotation(car->Rotation() + way * rotateSp * Time::kStep);
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        // Only the far side is closed: the car leaves the screen by the other.
        Vec2 at = car->Position();
        if (state == 0) at.x = std::max(at.x, Left->Position().x);
        if (state == 1) at.x = std::min(at.x, Right->Position().x);
        at.y = std::clamp(at.y, Bottom->Position().y, Top->Position().y);
        car->SetPosition(at);
        if (!changeScene) {
            if (state == 0 && at.x > RTrigger->Position().x) Scroll(-1, kScrollOn, 1);
            if (state == 1 && at.x < LTrigger->Position().x) Scroll(1, kScrollBack, 0);
        }
        CheckWin();
    }
    /// Slides the car park a screen to the left (-1) or to the right (1), under the car, which waits.
    void Scroll(float way, float seconds, int screen) {
        changeScene = true;
        carCanMove = false;
        tempRect->SetPosition(playContent->Position());
        tempRect->SetAnchoredPosition(tempRect->AnchoredPosition() +
                                      Vec2{way * UIManager::I().CanvasSize().x, 0});
        scroll = Glide(playContent, tempRect->Position(), seconds, {this, [this, screen] {
                                                                        state = screen;
                                                                        changeScene = false;
                                                                        carCanMove = true;
                                                                    }});
    }

    void CheckWin() {
        if (mask) return;
        for (const Ref<Node>& corner : {LT, RT, LB, RB}) {
            const Ref<OperateCell> under = UiHitted(corner->Position(), 0);
            if (!under || (under != canInCell && under != canInCell2 && under != canInCell3)) return;
        }
        carCanMove = false;
        Solve(content);
    }
    void CarTrigger_TriggetAction(const std::string& name) {
        if (mask || name != "car") return;
        mask = true;
        carCanMove = false;
        FailAndRestart(content);
    }
};
TRICKLET_COMPONENT(Level_197);

}  // namespace tricklet
