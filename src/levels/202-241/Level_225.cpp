#include <array>
#include <string>
#include <string_view>

#include "app/ui/UIManager.h"
#include "level/actors/Level_35_Trigger.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drive `car` with the pads `UDCtrl` (forward and back) and `LRCtrl` (steering) off the first screen, on to
/// the second, and park it: it wins when the piece under each of its corners `LT`, `RT`, `LB` and `RB` is the
/// parking space `canInCell`. Whatever `carTrigger` covers must not be touched by the car's collider, named
/// "car".
///
/// `playContent` holds both screens, one canvas width apart: things of the second screen are anchored to its
/// right edge, like the parking place `placeTarget`. The view changes screens when the car crosses `RTrigger`
/// on the first screen or `LTrigger` on the second.
///
/// Each corner of the space that a corner of the car has reached is cued "top-left in", "bottom-right in"
/// and so on, and "top-left out" when it has left again.
class Level_225 : public Puzzle {
    enum Screen { kFirst, kSecond };

    Ref<OperateCell> canInCell;
    Ref<Level_35_Trigger> carTrigger;
    Ref<Node> car, playContent, LT, RT, LB, RB, LTrigger, RTrigger, placeTarget, tempRect;
    std::vector<Ref<Node>> cellCars;
    Ref<OperateMove> UDCtrl, LRCtrl;
    /// Degrees and canvas units a second.
    float rotateSp = 100, moveSp = 100;

    bool changeScene = false, carCanMove = true;
    int state = kFirst;
    /// The corners of the space that a corner of the car stands in: top-left, top-right, bottom-left,
    /// bottom-right.
    std::array<bool, 4> cornersIn{};

    void Bind(Fields& f) override {
        f("canInCell", canInCell)("carTrigger", carTrigger)("car", car)("playContent", playContent);
        f("LT", LT)("RT", RT)("LB", LB)("RB", RB)("LTrigger", LTrigger)("RTrigger", RTrigger)("cellCars",
                                                                                              cellCars);
        f("UDCtrl", UDCtrl)("LRCtrl", LRCtrl)("placeTarget", placeTarget)("tempRect", tempRect);
        f("rotateSp", rotateSp)("moveSp", moveSp);
        f.State("state", state)("changeScene", changeScene)("carCanMove", carCanMove);
    }
    void Start() override {
        UDCtrl->UpCallBack.Connect(this, [this] { Drive(moveSp); });
        UDCtrl->DownCallBack.Connect(this, [this] { Drive(-moveSp); });
        LRCtrl->LeftCallBack.Connect(this, [this] { Steer(rotateSp); });
        LRCtrl->RightCallBack.Connect(this, [this] { Steer(-rotateSp); });
        carTrigger->TriggetAction.Connect(this, [this](const std::string& name) { OnTouched(name); });
    }
    void Init() override {
        Puzzle::Init();
        // The first screen fills the view and the second lies one canvas width to its right.
        playContent->SetWidth(CanvasWidth());
        PutHome(cellCars);
        PutHome(playContent);
        state = kFirst;
        PutHome(car);
        car->SetRotation(-90);
        changeScene = false;
        carCanMove = true;
        cornersIn = {};
        placeTarget->SetAnchoredPosition({CanvasWidth() / 2, placeTarget->AnchoredPosition().y});
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        KeepCarOnScreen();
        if (!changeScene) {
            if (state == kSecond && car->Position().x < LTrigger->Position().x) ChangeScreen(kFirst, 1);
            if (state == kFirst && car->Position().x > RTrigger->Position().x) ChangeScreen(kSecond, 2);
        }
        ShowCornersIn();
        CheckWin();
    }

    static float CanvasWidth() { return UIManager::I().CanvasSize().x; }

    void Drive(float speed) {
        if (!carCanMove || mask) return;
        const Vec2 ahead = Vec2{0, 1}.Rotated(car->Rotation());
        car->SetAnchoredPosition(car->AnchoredPosition() + ahead * speed * Time::kStep);
    }
    void Steer(float speed) {
        if (carCanMove && !mask) car->SetRotation(car->Rotation() + speed * Time::kStep);
    }
    /// Not off the left of the first screen, nor the right of the second, nor over the bars.
    void KeepCarOnScreen() {
        Vec2 at = car->Position();
        if (state == kFirst) at.x = std::max(at.x, Left->Position().x);
        if (state == kSecond) at.x = std::min(at.x, Right->Position().x);
        at.y = std::clamp(at.y, Bottom->Position().y, Top->Position().y);
        if (at != car->Position()) car->SetPosition(at);
    }
    /// Slides the view one canvas width on, or back, while the car waits.
    void ChangeScreen(int to, float seconds) {
        changeScene = true;
        carCanMove = false;
        tempRect->SetPosition(playContent->Position());
        const float by = to == kSecond ? -CanvasWidth() : CanvasWidth();
        tempRect->SetAnchoredPosition(tempRect->AnchoredPosition() + Vec2{by, 0});
        Glide(playContent, tempRect->Position(), seconds, {this, [this, to] {
                                                               state = to;
                                                               changeScene = false;
                                                               carCanMove = true;
                                                           }});
    }
    /// Each corner of the car that stands in the space lights the corner of the space on its side.
    void ShowCornersIn() {
        static constexpr std::array<std::string_view, 4> kNames = {"top-left", "top-right", "bottom-left",
                                                                   "bottom-right"};
        const Vec2 space = canInCell->GetNode().Position();
        std::array<bool, 4> in{};
        for (const Ref<Node>& corner : {LT, RT, LB, RB}) {
            const Vec2 at = corner->Position();
            if (UiHitted(at, 0) == canInCell) in[(at.x > space.x ? 1 : 0) + (at.y > space.y ? 0 : 2)] = true;
        }
        for (size_t i = 0; i < in.size(); ++i) {
            if (in[i] == cornersIn[i]) continue;
            cornersIn[i] = in[i];
            Cue(std::string(kNames[i]) + (in[i] ? " in" : " out"));
        }
    }
    void CheckWin() {
        if (mask) return;
        for (const Ref<Node>& corner : {LT, RT, LB, RB}) {
            if (UiHitted(corner->Position(), 0) != canInCell) return;
        }
        carCanMove = false;
        Solve();
    }
    void OnTouched(const std::string& name) {
        if (mask || name != "car") return;
        mask = true;
        carCanMove = false;
        FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_225);

}  // namespace tricklet
