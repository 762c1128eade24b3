#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The cloth `clothCell` is part of the man `manTran` (at drawing place `setIndex`) until a rub on it takes
/// it: it flies to `cloShowTran`, grows to `multi` and can be carried. Each rub made with it over the glass
/// `glassCell` (at its probe point, `LRCtrlAnchor`) fades the dirt `cellImg`; after `limitNum` of them the
/// picture `bgImg` shows its clean `sprites`[1] and the level is won. A bare finger rubs nothing clean.
class Level_247 : public Puzzle {
    enum Picture { kDirty, kClean };
    static constexpr float kFlySeconds = 0.5f, kGrowSeconds = 0.5f;
    static constexpr Color col{};

    Ref<OperateCell> clothCell, glassCell;
    Ref<Node> manTran, cloShowTran;
    int setIndex = 0;
    Ref<Image> cellImg, bgImg;
    std::vector<Sprite> sprites;
    int limitNum = 5;
    float multi = 1.5f;

    /// Rubs still wanted.
    int index = 0;
    /// A rub has come since the last drag frame.
    bool erasure = false;
    /// The cloth has been taken.
    bool canWin = false;
    float ratio = 1;
    RoutineHandle flight_;

    void Bind(Fields& f) override {
        f("clothCell", clothCell)("glassCell", glassCell)("manTran", manTran)("setIndex", setIndex);
        f("cloShowTran", cloShowTran).Optional("cellImg", cellImg)("bgImg", bgImg)("sprites", sprites);
        f("limitNum", limitNum)("multi", multi);
        f.State("index", index)("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        erasure = canWin = false;
        index = limitNum;
        clothCell->CanMove = false;
        flight_.Stop();
        Node& cloth = clothCell->GetNode();
        Animate(clothCell).Kill();
        cloth.SetParent(manTran);
        cloth.SetSiblingIndex(setIndex);
        cloth.SetScale(1);
        if (cellImg) {
            cellImg->SetColor(col);
            ratio = 1.0f / static_cast<float>(index);
        }
        bgImg->SetSprite(sprites.at(kDirty));
    }

    void OnErasure() override {
        Puzzle::OnErasure();
        if (!target || target != clothCell) return;
        if (canWin) {
            erasure = true;
            return;
        }
        // The rest of this touch is spent: the cloth is on its way.
        target = {};
        if (flight_.IsRunning()) return;
        flight_ = Glide(clothCell, cloShowTran->Position(), kFlySeconds,
                        {this, [this] {
                             canWin = true;
                             clothCell->GetNode().SetParent(content);
                             clothCell->GetNode().BringToFront();
                             clothCell->CanMove = true;
                             Animate(clothCell).Scale(multi, kGrowSeconds);
                             Cue("taken");
                         }});
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (win || mask || !canWin) return;
        if (erasure && target == clothCell) {
            const Vec2 probe =
                clothCell->LRCtrlAnchor ? clothCell->LRCtrlAnchor->Position() : clothCell->Position();
            if (UiHitted(probe, 1) == glassCell) {
                --index;
                if (cellImg) cellImg->SetColor(col.WithAlpha(ratio * static_cast<float>(index)));
                if (index <= 0) {
                    bgImg->SetSprite(sprites.at(kClean));
                    Solve(content);
                }
            }
        }
        erasure = false;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        erasure = false;
        if (target == clothCell && canWin && !win) Glide(clothCell, cloShowTran->Position(), kFlySeconds);
    }
};
TRICKLET_COMPONENT(Level_247);

}  // namespace tricklet
