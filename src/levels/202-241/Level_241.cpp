#include "app/ui/UIManager.h"
#include "level/pieces/OperateButton.h"
#include "level/pieces/OperateMove.h"
#include "levels/kit/HitEffect.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A boxing match against a champion: the player's boxer walks on the pad `LRCtrl` and punches with
/// `hitBtn`, but after `hitMin` to `hitMax` - 1 landed punches the champion knocks him out. Drag the marker
/// `youCell` onto the champion (`winerCell`) instead, and his first landed punch wins.
///
/// `playerHitObjs` are the poses: the weak boxer standing and punching, then the champion standing and
/// punching. `face` is the weak boxer's standing picture, `sprites` before and after the knockout. `masters`
/// are where the knockout (0) and the player's punches (1) land, and `damageTP_0` and `damageTP_1` the
/// flights of their numbers.
class Level_241 : public Puzzle {
    enum Pose { kWeakStand, kWeakPunch, kStrongStand, kStrongPunch };
    enum Blow { kHeavy, kLight };
    /// Seconds that a punch pose shows, and that the marker takes to reach its boxer.
    static constexpr float timeCold = 0.2f, kSwitchSeconds = 0.3f;

    std::vector<Ref<Node>> masters, playerHitObjs, damageTP_0, damageTP_1;
    Ref<OperateCell> youCell, winerCell, loserCell;
    Ref<Image> face;
    std::vector<Sprite> sprites;
    Ref<OperateButton> hitBtn;
    Ref<Node> loserTran, winerTran, loseLimit, winLimit, loseTop, winTop;
    Ref<OperateMove> LRCtrl;
    Ref<HitEffect> hit;
    /// A share of the screen's width per second; canvas units.
    float moveSp = 0.5f, checkDis = 180;
    int hitMin = 3, hitMax = 6;

    Ref<Node> curPlayer;
    int curPlay = kWeakStand;
    bool canOperate = true, canWin = false, isHit = false;
    float timmer = 0, curSp = 0;
    /// Landed punches left before the knockout.
    int hitLimit = 5;
    std::optional<Vec2> contentOriPos;

    void Bind(Fields& f) override {
        f("masters", masters)("youCell", youCell)("winerCell", winerCell)("loserCell", loserCell);
        f("face", face)("sprites", sprites)("hitBtn", hitBtn)("LRCtrl", LRCtrl)("hit", hit);
        f("loserTran", loserTran)("winerTran", winerTran)("loseLimit", loseLimit)("winLimit", winLimit);
        f("loseTop", loseTop)("winTop", winTop)("playerHitObjs", playerHitObjs);
        f("damageTP_0", damageTP_0)("damageTP_1", damageTP_1);
        f("moveSp", moveSp)("checkDis", checkDis)("hitMin", hitMin)("hitMax", hitMax);
        f.State("curPlay", curPlay)("hitLimit", hitLimit)("canOperate", canOperate)("canWin", canWin);
    }
    void Start() override {
        LRCtrl->LeftCallBack.Connect(this, [this] { Walk(-1); });
        LRCtrl->RightCallBack.Connect(this, [this] { Walk(1); });
        hitBtn->PressActionNone = {this, &Level_241::HitBtnClick};
        InitLimitCells({loserTran, winerTran});
    }
    void Init() override {
        Puzzle::Init();
        if (!contentOriPos) contentOriPos = content->Position();
        content->SetPosition(*contentOriPos);
        hit->Init(content);
        ShowPoses(kWeakStand, kStrongStand);
        canOperate = true;
        canWin = isHit = false;
        timmer = 0;
        Control(kWeakStand);
        face->SetSprite(sprites.at(0));
        curSp = UIManager::I().ScreenSize().x * moveSp;
        hitLimit = Random::Int(hitMin, hitMax);
    }

    void ShowPoses(int weak, int strong) {
        for (int pose = 0; pose < std::ssize(playerHitObjs); ++pose)
            playerHitObjs[pose]->SetActive(pose == weak || pose == strong);
    }
    void Control(int stand) {
        curPlay = stand;
        curPlayer = stand == kStrongStand ? winerTran : loserTran;
    }
    void Walk(float direction) {
        if (!canOperate) return;
        curPlayer->SetPosition(curPlayer->Position() + Vec2{direction * curSp * Time::kStep, 0});
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask) return;
        if (isHit) timmer += Time::kStep;
        if (isHit && timmer >= timeCold) {
            isHit = false;
            timmer = 0;
            playerHitObjs.at(curPlay)->SetActive(true);
            playerHitObjs.at(curPlay + 1)->SetActive(false);
        }
        if (!canOperate) return;
        // Neither boxer may walk through the other.
        const bool strong = curPlay == kStrongStand;
        const Vec2 at = curPlayer->Position();
        const float limit = (strong ? winLimit : loseLimit)->Position().x;
        if (strong ? at.x < limit : at.x > limit) curPlayer->SetPosition({limit, at.y});
        youCell->SetPosition((strong ? winTop : loseTop)->Position());
    }

    void OnPress() override {
        Puzzle::OnPress();
        if (target == youCell) canOperate = false;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || target != youCell) return;
        const Ref<OperateCell> on = PieceUnder(youCell);
        if (on != loserCell && on != winerCell) {
            canOperate = true;  // and the marker snaps back over its boxer
            return;
        }
        canWin = on == winerCell;
        Control(canWin ? kStrongStand : kWeakStand);
        hitLimit = Random::Int(hitMin, hitMax);
        mask = true;
        Glide(youCell, (canWin ? winTop : loseTop)->Position(), kSwitchSeconds, {this, [this] {
                                                                                     mask = false;
                                                                                     canOperate = true;
                                                                                 }});
    }

    /// The hit button, as it goes down.
    void HitBtnClick() {
        if (isHit || win) return;
        isHit = true;
        timmer = 0;
        playerHitObjs.at(curPlay)->SetActive(false);
        playerHitObjs.at(curPlay + 1)->SetActive(true);
        if (std::abs(loserTran->AnchoredPosition().x - winerTran->AnchoredPosition().x) > checkDis) return;
        if (canWin) {
            hitLimit = -1;
        } else {
            Land(kLight);
            if (--hitLimit >= 1) return;
        }
        // The champion's knockout, whoever threw it.
        Land(kHeavy);
        canOperate = false;
        ShowPoses(kWeakStand, kStrongPunch);
        face->SetSprite(sprites.at(1));
        if (canWin) {
            Solve(content);
        } else {
            mask = true;
            FailAndRestart(content);
        }
    }

    void Land(Blow blow) {
        const std::vector<Ref<Node>>& flight = blow == kHeavy ? damageTP_0 : damageTP_1;
        HitEffect::Blow shown{.from = flight.at(0)->Position(), .to = flight.at(1)->Position()};
        if (blow == kHeavy) {
            shown.number = 9999;
            shown.textScale = 3;
            shown.splashSeconds = shown.dirtSeconds = shown.shakeSeconds = 0.8f;
        } else {
            shown.splashScale = 0.3f;
            shown.dirtStrength = 0.5f;
        }
        hit->Play(masters.at(blow), shown);
    }
};
TRICKLET_COMPONENT(Level_241);

}  // namespace tricklet
