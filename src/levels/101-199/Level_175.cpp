#include "engine/ui/Slider.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The barrel has to ride on the vat while the vat stands in the water and fills: 5 s, shown by `slider`.
/// The barrel put into the water itself falls over with what it holds, and the level starts again. Pieces 0
/// and 1 go into the barrel. Cues "fell" for the fall.
///
/// The pieces of `cellTrans` are named by their index.
class Level_175 : public Puzzle {
    static constexpr float kGlideSeconds = 0.3f, kFallSeconds = 0.8f;
    /// `fallState`: what the barrel holds.
    enum Load { kEmpty, kFirst, kSecond, kBoth };
    /// `vatState`.
    enum Vat { kIdle, kFilling, kFull };
    /// `state`.
    enum Barrel { kBarrelEmpty, kLoaded, kOnVat };

    Ref<OperateCell> barrelCell, vatCell, waterCell;
    Ref<Slider> slider;
    Ref<Node> barrelAn, varAn, bVan, fallAn, waterImg;
    Ref<Image> barImg, barWater, barFImg, fallImg;
    /// 0 the first thing in the barrel and spilt; 1 and 2 the second, in and spilt; 3 and 4 both.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    float sliValue = 0;
    /// The share of the vat that fills in a second.
    float curSp = 0.2f;
    int state = kBarrelEmpty, fallState = kEmpty, vatState = kIdle;
    std::optional<int> barIndex;
    NamedHomes oriPos;

    void Bind(Fields& f) override {
        f("barrelCell", barrelCell)("vatCell", vatCell)("waterCell", waterCell)("slider", slider);
        f("barrelAn", barrelAn)("varAn", varAn)("bVan", bVan)("fallAn", fallAn)("waterImg", waterImg);
        f("barImg", barImg)("barWater", barWater)("barFImg", barFImg)("fallImg", fallImg);
        f("sprites", sprites)("cellTrans", cellTrans);
        f.State("state", state)
            .State("fallState", fallState)
            .State("vatState", vatState)
            .State("sliValue", sliValue);
    }
    void Init() override {
        Puzzle::Init();
        SetLevel(0);
        vatState = kIdle;
        state = kBarrelEmpty;
        fallState = kEmpty;
        oriPos.PutBack(cellTrans, "cellTrans");
        for (const Ref<Node>& cell : cellTrans) cell->SetActive(true);
        if (!barIndex) barIndex = barrelCell->GetNode().SiblingIndex();
        barrelCell->GetNode().SetSiblingIndex(*barIndex);
        Deactivate({barImg, barWater, barFImg, fallImg});
        Activate(waterImg);
        barrelCell->GetNode().SetHittable(true);
        vatCell->CanMove = true;
    }

    void OnPress() override {
        if (target == vatCell && vatState != kFull) vatState = kIdle;
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target || win) return;
        const Ref<OperateCell> under = PieceUnder(target);
        // The first two pieces are what the barrel can hold.
        const std::optional<std::size_t> cargo = IndexInName(target->GetNode(), 2);
        if (cargo && under == barrelCell) {
            Load(target, static_cast<int>(*cargo));
        } else if (target == barrelCell && under == vatCell) {
            barrelCell->GetNode().SetHittable(false);
            barrelCell->GetNode().SetSiblingIndex(vatCell->GetNode().SiblingIndex());
            Glide(barrelCell, bVan->Position(), kGlideSeconds, {this, [this] {
                                                                    state = kOnVat;
                                                                    if (vatState == kFull) Float();
                                                                }});
        } else if (target == barrelCell && under == waterCell) {
            Glide(barrelCell, barrelAn->Position(), kGlideSeconds, {this, [this] {
                                                                        if (state <= kLoaded) Fall();
                                                                    }});
        } else if (target == vatCell && under == waterCell) {
            Glide(vatCell, varAn->Position(), kGlideSeconds, {this, [this] {
                                                                  waterImg->SetActive(false);
                                                                  vatState = kFilling;
                                                              }});
        } else if (target != waterCell) {
            Stray(target);
        }
    }
    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (win || mask) return;
        if (state == kOnVat) barrelCell->SetPosition(bVan->Position());
        if (vatState == kIdle) return;
        SetLevel(std::min(sliValue + Time::kStep * curSp, 1.0f));
        if (sliValue < 1) return;
        vatState = kFull;
        if (state == kOnVat) Float();
    }

    /// Rule 1: something into the barrel.
    void Load(Ref<OperateCell> item, int name) {
        state = kLoaded;
        barImg->SetActive(true);
        item->SetActive(false);
        if (fallState > kEmpty) {
            fallState = kBoth;
            ShowLoad(3, 4);
        } else if (name == 1) {
            fallState = kSecond;
            ShowLoad(1, 2);
        } else if (name == 0) {
            fallState = kFirst;
            ShowLoad(0, 0);
        }
    }
    void ShowLoad(int inBarrel, int spilt) {
        barImg->SetSprite(sprites.at(inBarrel));
        barImg->SetNativeSize();
        fallImg->SetSprite(sprites.at(spilt));
    }
    /// A drop on nothing that counts. The vat pulled from under the barrel lets it fall.
    void Stray(Ref<OperateCell> piece) {
        if (piece == vatCell && UiHitted(barrelCell->Position(), 1) == vatCell) {
            vatState = kIdle;
            SetLevel(0);
            if (state <= kLoaded) Fall();
        }
        Fail(piece);
        if (const std::optional<Vec2> home = oriPos.Of(piece)) Glide(piece, *home, kGlideSeconds);
    }
    void Fall() {
        barImg->SetActive(false);
        barFImg->SetActive(true);
        if (fallState > kEmpty) {
            fallImg->SetPosition(fallAn->Position());
            fallImg->SetActive(true);
            barFImg->SetNativeSize();
        }
        fallState = kEmpty;
        mask = true;
        Cue("fell");
        StartRoutine(WaitInit(kFallSeconds));
    }
    void Float() {
        barWater->SetActive(true);
        Deactivate({barFImg, fallImg});
        Solve({}, 1);
    }
    void SetLevel(float value) {
        sliValue = value;
        slider->SetValue(value);
    }
};
TRICKLET_COMPONENT(Level_175);

}  // namespace tricklet
