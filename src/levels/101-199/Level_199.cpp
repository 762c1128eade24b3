#include <cmath>

#include "app/text/LanguageManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/actors/Level_35_Trigger.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A claw machine. A coin dropped on `inCoinCell` lets `LRCtrl` move the carriage `car`, and `buttonCell`
/// grabs: the claw goes down to the floor `Ban` in 1 s, up in 1 s, and the carriage takes it home to `Lan`.
/// A claw that meets "toll", the toy, closes on it; but the toy always slips out before it reaches the chute
/// at `limitAn`, unless the panel `openCell` has been rubbed open (`openImg`) and rubbed once more
/// (`winImg`): then it is delivered to `winToyAn`. When the last coin is spent, the machine gives way to a
/// hint and a continue button.
///
/// The claw (`hardTrigger`'s node) hangs from the carriage, with `oriHardAn` its place at rest and `hardAn`
/// the end of the cable `lineRect`. The coins `cellTrans` are named by their index.
class Level_199 : public Puzzle {
    enum Picture { kOpen, kClosed };
    static constexpr float kFontSize = 48, kCableWidth = 8, kClawSeconds = 1, kCoinBack = 0.3f;

    Ref<OperateCell> buttonCell, inCoinCell, openCell, getTipCell, resetCell;
    Ref<Node> openImg, winImg, playContent, car, hardAn, Lan, Ran, Ban, oriHardAn, tollTran, catchAn, limitAn;
    Ref<Node> winToyAn, lineRect, tempRect;
    Ref<Level_35_Trigger> hardTrigger;
    Ref<OperateMove> LRCtrl;
    Ref<Image> hardImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    Ref<Text> getTipText, conText;
    float moveSp = 100;

    Vec2 oriCarPos;
    std::vector<Vec2> oriPos;
    bool carCanMove = true, coinIn = false, isCatch = false, canWin = false;
    Vec2 startPos, endPos;
    /// 0 while the panel is shut, 1 once it has been rubbed open.
    int state = 0, coinNum = 0;
    float moveDis = 0, tollDis = 0, moveTime = 2, fallTime = 1;
    float alluseTime = 0, backUseTime = 0, limitUseTime = 0, timmer = 0, timeCold = 0;
    RoutineHandle grab, toyMove;

    void Bind(Fields& f) override {
        f("buttonCell", buttonCell)("inCoinCell", inCoinCell)("openCell", openCell)("getTipCell", getTipCell);
        f("resetCell", resetCell)("openImg", openImg)("winImg", winImg)("playContent", playContent);
        f("hardTrigger", hardTrigger)("car", car)("hardAn", hardAn)("Lan", Lan)("Ran", Ran)("Ban", Ban);
        f("oriHardAn", oriHardAn)("tollTran", tollTran)("catchAn", catchAn)("limitAn", limitAn);
        f("winToyAn", winToyAn)("lineRect", lineRect)("tempRect", tempRect)("LRCtrl", LRCtrl)("moveSp",
                                                                                              moveSp);
        f("hardImg", hardImg)("sprites", sprites)("cellTrans", cellTrans)("getTipText", getTipText);
        f("conText", conText);
        f.State("coinIn", coinIn)("isCatch", isCatch)("canWin", canWin)("carCanMove", carCanMove);
        f.State("state", state)("coinNum", coinNum)("timeCold", timeCold);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        for (const auto& [text, key] :
             {std::pair{getTipText, "tip_title"}, std::pair{conText, "level_continue"}}) {
            LanguageManager::ChangeFont(text);
            text->SetFontSize(kFontSize);
            text->SetText(LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide(key).question));
        }
        LRCtrl->LeftCallBack.Connect(this, [this] { MoveCarriage(-1); });
        LRCtrl->RightCallBack.Connect(this, [this] { MoveCarriage(1); });
        hardTrigger->TriggetAction.Connect(
            this, [this](const std::string& name) { HardTrigger_TriggetAction(name); });
    }
    void Init() override {
        Puzzle::Init();
        grab.Stop();
        toyMove.Stop();
        playContent->SetActive(true);
        if (oriCarPos == Vec2{}) oriCarPos = car->Position();
        if (oriPos.empty()) {
            for (const Ref<Node>& coin : cellTrans) oriPos.push_back(coin->Position());
        }
        for (std::size_t k = 0; k < cellTrans.size(); ++k) {
            cellTrans[k]->SetActive(true);
            cellTrans[k]->SetPosition(oriPos[k]);
        }
        tollTran->SendToBack();
        winImg->SetActive(false);
        openImg->SetActive(false);
        state = 0;
        car->SetPosition(oriCarPos);
        tollTran->SetPosition(Ban->Position());
        coinIn = isCatch = canWin = false;
        carCanMove = true;
        alluseTime = 0;
        hardImg->SetSprite(sprites.at(kOpen));
        Claw().SetPosition(oriHardAn->Position());
        DrawLine();
        moveDis = std::abs(Ran->Position().x - Lan->Position().x);
        limitUseTime =
            moveDis > 0 ? moveTime * std::abs(limitAn->Position().x - Lan->Position().x) / moveDis : 0;
        tollDis = std::abs(Claw().Position().y - Ban->Position().y);
        timmer = 0;
        getTipCell->SetActive(false);
        resetCell->SetActive(false);
        coinNum = static_cast<int>(cellTrans.size());
    }

    Node& Claw() const { return hardTrigger->GetNode(); }
    /// Seconds for the toy to fall (or be delivered) from where it is to the height `to`; none in a machine
    /// with no height between the claw and the floor.
    float FallSeconds(float to) const {
        return tollDis > 0 ? fallTime * std::abs(tollTran->Position().y - to) / tollDis : 0;
    }

    // The carriage, the coins and the panel

    void MoveCarriage(float way) {
        if (!carCanMove || !coinIn) return;
        car->SetAnchoredPosition(car->AnchoredPosition() + Vec2{way * moveSp * Time::kStep, 0});
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        const auto coin = IndexInName(target, cellTrans.size());
        if (!coin) return;
        if (UiHitted(target->Position(), 1) == inCoinCell && !coinIn && carCanMove) {
            target->SetActive(false);
            coinIn = true;
            --coinNum;
        } else {
            Glide(target, oriPos.at(*coin), kCoinBack);
        }
    }
    void OnErasure() override {
        Puzzle::OnErasure();
        if (!target || target != openCell) return;
        if (state == 0) {
            openImg->SetActive(true);
            state = 1;
        } else {
            winImg->SetActive(true);
            canWin = true;
        }
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (carCanMove) {
            const float x = std::clamp(car->Position().x, Lan->Position().x, Ran->Position().x);
            car->SetPosition({x, car->Position().y});
        }
        DrawLine();
        if (!isCatch) return;
        tollTran->SetPosition(catchAn->Position());
        if (canWin) return;
        timmer += Time::kStep;
        if (timmer >= timeCold) ToyFall();
    }
    void DrawLine() {
        tempRect->SetPosition(car->Position());
        startPos = tempRect->AnchoredPosition();
        tempRect->SetPosition(hardAn->Position());
        endPos = tempRect->AnchoredPosition();
        lineRect->SetActive(true);
        const Vec2 span = endPos - startPos;
        lineRect->SetSize({kCableWidth, span.Length()});
        lineRect->SetRotation(std::atan2(span.y, span.x) * kDegreesPerRadian + 270);
        lineRect->SetAnchoredPosition((startPos + endPos) * 0.5f);
    }

    // The grab

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (!cell) return;
        if (cell == resetCell) {
            Init();
        } else if (cell == getTipCell) {
            Kestrel::UIPanelManager::I().ShowPanel("HelpPanel", {});
        } else if (cell == buttonCell && coinIn) {
            Grab();
        }
    }
    void Grab() {
        carCanMove = coinIn = false;
        const float x = car->Position().x;
        const Vec2 bottom{x, Ban->Position().y};
        backUseTime = moveDis > 0 ? moveTime * std::abs(x - Lan->Position().x) / moveDis : 0;
        alluseTime = x > limitAn->Position().x ? backUseTime + 1 - limitUseTime : 1;
        timmer = 0;
        timeCold = Random::Float(0.5f, alluseTime);
        grab = StartRoutine(GrabRun(bottom));
    }
    Routine GrabRun(Vec2 bottom) {
        Routine down = MoveTo(&Claw(), bottom, kClawSeconds);
        co_yield down;
        Routine up = MoveTo(&Claw(), oriHardAn->Position(), kClawSeconds);
        co_yield up;
        Routine home = MoveTo(car, Lan->Position(), backUseTime);
        co_yield home;
        carCanMove = true;
        hardImg->SetSprite(sprites.at(kOpen));
        if (canWin && isCatch) {
            isCatch = false;
            Decide();
            toyMove = Glide(tollTran, winToyAn->Position(), FallSeconds(winToyAn->Position().y),
                            {this, [this] {
                                 tollTran->BringToFront();
                                 Solve(content);
                             }});
        } else if (coinNum <= 0) {
            Fail(content, {this, [this] {
                               playContent->SetActive(false);
                               getTipCell->SetActive(true);
                               resetCell->SetActive(true);
                               Cue("lost");
                           }});
        }
    }
    void HardTrigger_TriggetAction(const std::string& name) {
        if (carCanMove || name != "toll") return;
        hardImg->SetSprite(sprites.at(kClosed));
        isCatch = true;
    }
    void ToyFall() {
        hardImg->SetSprite(sprites.at(kOpen));
        isCatch = false;
        const Vec2 at = tollTran->Position();
        toyMove = Glide(tollTran, {std::max(at.x, limitAn->Position().x), Ban->Position().y},
                        FallSeconds(Ban->Position().y));
    }
};
TRICKLET_COMPONENT(Level_199);

}  // namespace tricklet
