#include "engine/ui/Slider.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The cat has to end up fed, with the cleaner in the water, before `slider`, its patience, runs out. In the
/// tub it runs out in 2 s, and at once in cleaner; the fish, which lies in the box under `topBoxCell`,
/// brings it back. The lid slides off when rubbed while a finger holds the box. Cues "fed" when the cat has
/// the fish.
///
/// The pieces of `cellTrans` are named by their index.
class Level_174 : public Puzzle {
protected:
    static constexpr float kGlideSeconds = 0.3f, kFedDrain = 0.2f, kCleanerFactor = 5;
    /// `catState`.
    enum Cat { kOut, kInTub, kInCleaner, kFed };
    /// `waterState`.
    enum Water { kPlain = 1, kCleaner };
    /// Of `sprites`.
    enum Picture { kCatStart, kCatFed, kCatInTub, kFaceCalm, kFaceWorried };

    Ref<OperateCell> fishCell, tupCell, catCell, cleanerCell, boxCell, topBoxCell, chairCell;
    Ref<Slider> slider;
    Ref<Node> catAn, boxAn, manImg1, manImg2, water1, water2;
    Ref<Image> catImg, faceImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    /// The gauge's rise per second in the tub.
    float initSp = 0.5f;

    float curSp = 0, sliValue = 0;
    int catState = kOut, waterState = kPlain;
    NamedHomes oriPos;

    void Bind(Fields& f) override {
        f("fishCell", fishCell)("tupCell", tupCell)("catCell", catCell)("cleanerCell", cleanerCell);
        f("boxCell", boxCell)("topBoxCell", topBoxCell)("chairCell", chairCell)("slider", slider);
        f("catAn", catAn)("boxAn", boxAn)("catImg", catImg)("faceImg", faceImg)("manImg1", manImg1);
        f("manImg2", manImg2)("water1", water1)("water2", water2)("sprites", sprites)("cellTrans", cellTrans);
        f("initSp", initSp);
        f.State("catState", catState).State("waterState", waterState).State("sliValue", sliValue);
    }
    void Init() override {
        Puzzle::Init();
        curSp = initSp;
        SetGauge(0);
        catState = kOut;
        waterState = kPlain;
        oriPos.PutBack(cellTrans, "cellTrans");
        for (const Ref<Node>& cell : cellTrans) cell->SetActive(true);
        Activate({water1, manImg1});
        Deactivate({water2, manImg2});
        catImg->SetSprite(sprites.at(kCatStart));
        faceImg->SetSprite(sprites.at(kFaceCalm));
        catCell->CanMove = true;
        chairCell->CanMove = false;
        boxCell->GetNode().SetHittable(true);
        topBoxCell->GetNode().SetHittable(true);
        // What lies in the box is out of reach until the lid is off.
        fishCell->GetNode().SetHittable(false);
    }

    void OnPress() override {
        if (target) topBoxCell->GetNode().SetHittable(target == boxCell);
    }
    void OnErasure() override {
        if (target == boxCell && target2 == topBoxCell) OpenBox();
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target || win) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (target == catCell && under == tupCell) {
            if (catState != kOut) return;
            GetIn();
        } else if (target == fishCell && under == catCell) {
            catImg->SetSprite(sprites.at(kCatFed));
            faceImg->SetSprite(sprites.at(kFaceCalm));
            fishCell->SetActive(false);
            catState = kFed;
            Cue("fed");
        } else if (target == cleanerCell && (under == tupCell || under == catCell)) {
            waterState = kCleaner;
            if (catState == kInTub) Soap();
            Deactivate({water1, cleanerCell});
            Activate(water2);
        } else if (target != topBoxCell) {
            if (const std::optional<Vec2> home = oriPos.Of(target)) Glide(target, *home, kGlideSeconds);
        }
        if (catState == kFed && waterState == kCleaner) {
            catImg->SetSprite(sprites.at(kCatFed));
            faceImg->SetSprite(sprites.at(kFaceCalm));
            Solve({}, 1);
        }
    }
    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (catState == kInTub || catState == kInCleaner) {
            SetGauge(std::min(sliValue + Time::kStep * curSp, 1.0f));
        } else if (catState == kFed) {
            curSp = kFedDrain;
            SetGauge(std::max(sliValue - Time::kStep * kFedDrain, 0.0f));
        }
        if (catState != kOut && slider->Value() >= 1) {
            mask = true;
            FailAndRestart();
        }
    }

    void OpenBox() {
        boxCell->GetNode().SetHittable(false);
        topBoxCell->GetNode().SetHittable(false);
        fishCell->GetNode().SetHittable(true);
        Glide(topBoxCell, boxAn->Position(), kGlideSeconds);
    }
    void GetIn() {
        catCell->CanMove = false;
        catCell->SetPosition(catAn->Position());
        manImg1->SetActive(false);
        manImg2->SetActive(true);
        chairCell->CanMove = true;
        catImg->SetSprite(sprites.at(kCatInTub));
        faceImg->SetSprite(sprites.at(kFaceWorried));
        if (waterState == kCleaner) {
            catState = kInCleaner;
            curSp = initSp * kCleanerFactor;
        } else {
            catState = kInTub;
        }
    }
    void Soap() {
        catImg->SetSprite(sprites.at(kCatInTub));
        faceImg->SetSprite(sprites.at(kFaceWorried));
        catState = kInCleaner;
        curSp = initSp * kCleanerFactor;
    }
    void SetGauge(float value) {
        sliValue = value;
        slider->SetValue(value);
    }
};
TRICKLET_COMPONENT(Level_174);

/// As level 174, for a small screen: one finger rubbing the lid opens the box.
class Level_174_low : public Level_174 {
    void OnPress() override {}
    void OnErasure() override {
        if (target == topBoxCell) OpenBox();
    }
};
TRICKLET_COMPONENT(Level_174_low);

}  // namespace tricklet
