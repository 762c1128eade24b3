#include "levels/kit/Drive.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A stone in the road melts only in sunshine. The word `textCell` covers the cloud `resultCloud`, which
/// covers the sun `resultSun`: uncover the sun, and two seconds later the stone is gone and the car drives
/// off by itself. Starting the car before fails when it passes `anchorCenter`.
class Level_112 : public Puzzle {
    enum Picture { kStone, kMelting };
    enum State { kWaiting, kFailed, kFinalDrive, kWon };
    static constexpr float kDriveSeconds = 10, kFinalDriveSeconds = 5, timeCold = 1;

    Ref<OperateCell> carCell, textCell, resultCloud, resultSun, otherCloudCell;
    Ref<Node> carTran, textCellTran, sunImgTran, otherCloud, cloudAnchor;
    Ref<Node> anchorCenter, anchorRight, anchorEnd;
    Ref<Image> stoneImg;
    /// For `stoneImg`, in the order of `Picture`.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    Vec2 carOri, textOriPos;
    bool begin = false, stoneBegin = false;
    int state = kWon, stoneState = 0;
    float timmer = 0;
    /// `carPause` stops the drive that the tap starts; `canWin` keeps the final drive going.
    bool carPause = false, canWin = false;
    RoutineHandle drive_, finalDrive_;

    void Bind(Fields& f) override {
        f("carCell", carCell)("carTran", carTran)("textCell", textCell)("textCellTran", textCellTran);
        f("resultCloud", resultCloud)("resultSun", resultSun)("sunImgTran", sunImgTran);
        f("otherCloudCell", otherCloudCell)("otherCloud", otherCloud)("cloudAnchor", cloudAnchor);
        f("stoneImg", stoneImg)("sprites", sprites)("cellTrans", cellTrans);
        f("anchorCenter", anchorCenter)("anchorRight", anchorRight)("anchorEnd", anchorEnd);
        f.State("state", state)("stoneBegin", stoneBegin);
    }
    void Start() override { InitLimitCells({textCellTran, resultCloud, otherCloud}); }
    void Init() override {
        Puzzle::Init();
        state = kWaiting;
        timmer = 0;
        stoneBegin = begin = false;
        stoneState = 0;
        carOri = HomeOf(carTran);
        if (textOriPos == Vec2{}) textOriPos = textCellTran->Position();
        stoneImg->SetColor(Color{});
        stoneImg->SetSprite(sprites.at(kStone));
        PutHome(cellTrans);
        for (const Ref<OperateCell>& layer : {textCell, resultCloud, resultSun})
            layer->SetPosition(textOriPos);
        sunImgTran->SetPosition(resultSun->Position());
        otherCloud->SetPosition(cloudAnchor->Position());
        textCell->CanMove = otherCloudCell->CanMove = true;
        resultCloud->CanMove = false;
        carTran->SetPosition(carOri);
        carPause = canWin = false;
        drive_.Stop();
        finalDrive_.Stop();
    }
    void OnRelease() override {
        if (!target) return;
        if (target == textCell && PieceUnder(textCellTran) != resultCloud) resultCloud->CanMove = true;
        if (state == kWaiting || state == kFailed) {
            const Vec2 sun = resultSun->Position();
            const Ref<OperateCell> top = UiHitted(sun, 0);
            if (top == resultSun || (top == textCell && UiHitted(sun, 1) == resultSun)) stoneBegin = true;
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        // Once the stone has gone the car is already on its way, and a second drive would pull it back.
        if (cell != carCell || begin || state != kWaiting) return;
        begin = true;
        drive_ = StartRoutine(DriveAlong(carTran, carOri, anchorRight->Position(), kDriveSeconds,
                                         [this] { return !carPause; }));
        textCell->CanMove = resultCloud->CanMove = otherCloudCell->CanMove = false;
        carPause = false;
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        const float carX = carTran->Position().x;
        if (state == kWaiting && carX > anchorCenter->Position().x) {
            carPause = true;
            FailAndRestart(content);
            state = kFailed;
        } else if (state == kFinalDrive && carX > anchorRight->Position().x) {
            state = kWon;
            Solve(content);
        }
        if (stoneBegin) Melt();
    }

    void Melt() {
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        if (stoneState == 0) {
            stoneImg->SetSprite(sprites.at(kMelting));
            Cue("melting");
        } else if (stoneState == 1) {
            stoneImg->SetAlpha(0);
            Cue("melted");
            state = kFinalDrive;
            carPause = canWin = true;
            finalDrive_ = StartRoutine(DriveAlong(
                carTran, carTran->Position(), anchorEnd->Position(), kFinalDriveSeconds,
                [this] { return canWin; }, true));
        }
        timmer = 0;
        ++stoneState;
    }
};
TRICKLET_COMPONENT(Level_112);

}  // namespace tricklet
