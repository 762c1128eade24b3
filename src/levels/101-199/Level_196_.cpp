#include "engine/ui/Slider.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Cover `resultSun` with `cloudCells`, so that no one of its four edge points nor its middle shows: it
/// rains, and the water in `bottleCell` rises to the top of `waterScroll`. Then `resultCell`, put in the
/// water, wins. The three stones, dropped in the bottle, raise the water a little, never enough.
///
/// The pieces of `cellTrans` are named by their index: "0" to "2" are the stones, and any higher number is
/// the answer.
class Level_196_ : public Puzzle {
    static constexpr std::size_t kStones = 3;
    static constexpr float kStartLevel = 0.32f, kStoneStep = 0.05f;

    Ref<OperateCell> resultSun, resultCell, bottleCell, waterCel;
    std::vector<Ref<OperateCell>> cloudCells;
    std::vector<Ref<Node>> rainObjs, waterStones, cellTrans;
    Color cloudRainCol;
    Ref<Slider> waterScroll;
    Ref<Node> winAnchor, lAn, rAn, tAn, bAn, thunderAn, thunder;
    std::vector<Ref<Image>> cloudImgs;

    bool rain = false, canWin = false, waterUp = false;
    float waterValue = kStartLevel;
    int stoneNum = 0;

    void Bind(Fields& f) override {
        f("resultSun", resultSun)("resultCell", resultCell)("bottleCell", bottleCell)("waterCel", waterCel);
        f("cloudCells", cloudCells)("rainObjs", rainObjs)("waterStones", waterStones)("cloudRainCol",
                                                                                      cloudRainCol);
        f("waterScroll", waterScroll)("winAnchor", winAnchor)("lAn", lAn)("rAn", rAn)("tAn", tAn)("bAn", bAn);
        f("thunderAn", thunderAn)("thunder", thunder)("cloudImgs", cloudImgs)("cellTrans", cellTrans);
        f.State("rain", rain)
            .State("canWin", canWin)
            .State("waterValue", waterValue)
            .State("stoneNum", stoneNum);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        if (waterStones.size() < kStones)
            Log::Error("level 196_ needs a stone picture for each of its {} stones", kStones);
    }
    void Init() override {
        Puzzle::Init();
        SetWater(kStartLevel);
        stoneNum = 0;
        rain = canWin = waterUp = false;
        for (const Ref<OperateCell>& cloud : cloudCells) cloud->CanMove = true;
        Deactivate(rainObjs);
        Deactivate(waterStones);
        Deactivate(thunder);
        for (const Ref<Image>& cloud : cloudImgs) {
            Animate(cloud).Kill();
            cloud->SetColor({1, 1, 1, 1});
        }
        PutHome(cellTrans);
        Activate(cellTrans);
    }

    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target) return;
        if (!rain && SunCovered()) {
            rain = true;
            for (const Ref<OperateCell>& cloud : cloudCells) cloud->CanMove = false;
            StartRoutine(WaitRain());
        }
        const std::optional<std::size_t> n = IndexInName(target->GetNode(), cellTrans.size());
        if (!n) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (*n < kStones && under == bottleCell) {
            Deactivate(target);
            waterStones.at(stoneNum++)->SetActive(true);
            SetWater(waterValue + kStoneStep * static_cast<float>(stoneNum));
        } else if (*n >= kStones && canWin && (under == waterCel || under == bottleCell)) {
            Decide();
            Glide(target, winAnchor->Position(), 0.5f, {this, [this] { Solve({}, 1); }});
        } else {
            Reject(target, 0.3f);
        }
    }
    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (!waterUp) return;
        if (waterValue + Time::kStep > 1) {
            canWin = true;
            waterUp = false;
        }
        SetWater(std::min(waterValue + Time::kStep, 1.0f));
    }

    /// No edge point of the sun, nor its middle, has the sun on top.
    bool SunCovered() {
        for (const Ref<Node>& point : Nodes{lAn, rAn, tAn, bAn, resultSun}) {
            if (UiHitted(point->Position(), 0) == resultSun) return false;
        }
        return true;
    }
    Routine WaitRain() {
        Activate(thunder);
        thunder->SetPosition(thunderAn->Position());
        for (const Ref<Image>& cloud : cloudImgs) Animate(cloud).Tint(cloudRainCol, 2);
        co_yield Seconds{1};
        for (const Ref<Node>& drop : rainObjs) {
            co_yield Seconds{0.5f};
            Activate(drop);
        }
        waterUp = true;
    }
    void SetWater(float value) {
        waterValue = value;
        waterScroll->SetValue(value);
    }
};
TRICKLET_COMPONENT(Level_196_);

}  // namespace tricklet
