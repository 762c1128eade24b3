#include <fmt/format.h>

#include "engine/motion/Animator.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The ox fills the lane the cow must come down. He drinks every barrel he is given, each time with a cross,
/// and each one is cued ("drank1" and on) so that his thirst shows less. After the third he steps aside, the
/// farmer weeps for joy and the cow walks out; the barrel dropped on her then wins.
class Level_185 : public Puzzle {
    static constexpr int kWateringsForTheCow = 3;

    Ref<OperateCell> barrelCell, oxCell, crafCell, cowCell;
    Ref<Node> cowEndAn, winAn, oxAn;
    Ref<Image> qFace, norFace, cryFace, oxImg;
    /// The ox waiting and having drunk; then the farmer's face after none, one and two waterings.
    std::vector<Sprite> sprites;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTrans;
    /// "Idle" once she stands still.
    Ref<Animator> cowAni;

    bool canWin = false;
    int state = 0;

    void Bind(Fields& f) override {
        f("barrelCell", barrelCell)("oxCell", oxCell)("crafCell", crafCell)("cowCell", cowCell);
        f("cowEndAn", cowEndAn)("winAn", winAn)("oxAn", oxAn)("qFace", qFace)("norFace", norFace);
        f("cryFace", cryFace)("oxImg", oxImg)("sprites", sprites)("cellTrans", cellTrans)("cowAni", cowAni);
        f.State("state", state).State("canWin", canWin);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        if (sprites.size() < 5) Log::Error("{} needs five sprites", GetNode().Path());
        InitLimitCells(cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        state = 0;
        PutHome(cellTrans);
        Activate(cellTrans);
        PutHome(cowCell);
        Deactivate({qFace, cryFace});
        norFace->GetNode().SetActive(true);
        ShowSprite(oxImg, 0);
        ShowSprite(norFace, 2);
        cowAni->SetBool("Idle", false);
        cowCell->GetNode().SetActive(false);
        barrelCell->GetNode().SetHittable(true);
    }
    void ShowSprite(const Ref<Image>& image, std::size_t sprite) {
        if (sprite >= sprites.size()) return;
        image->SetSprite(sprites[sprite]);
        if (image != oxImg) image->SetNativeSize();
    }

    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (target == barrelCell && under == cowCell && canWin) {
            Decide();
            barrelCell->GetNode().SetHittable(false);
            Glide(barrelCell, winAn->Position(), 0.5f, {this, [this] { Solve(); }});
        } else if (target == barrelCell && under == oxCell) {
            barrelCell->GetNode().SetHittable(false);
            Glide(barrelCell, oxAn->Position(), 0.3f, {this, [this] {
                                                           Drink();
                                                           BackAfterDrink({});
                                                       }});
        } else if (target == barrelCell && under == crafCell && state == 0) {
            qFace->GetNode().SetActive(true);
            norFace->GetNode().SetActive(false);
            BackAfterDrink({this, [this] {
                                qFace->GetNode().SetActive(false);
                                norFace->GetNode().SetActive(true);
                            }});
        } else if (const auto home = HomeIndex(target)) {
            Fail(target);
            SendHome(cellTrans[*home], 0.5f);
        }
    }
    std::optional<std::size_t> HomeIndex(const Ref<Node>& piece) const {
        const auto i = IndexInName(piece, cellTrans.size());
        return i && cellTrans[*i] == piece ? i : std::nullopt;
    }
    /// One more watering of the ox; the third brings the cow.
    void Drink() {
        ++state;
        ShowSprite(oxImg, 1);
        if (state <= kWateringsForTheCow) Cue(fmt::format("drank{}", state));
        if (state < kWateringsForTheCow) {
            ShowSprite(norFace, state + 2);
        } else if (state == kWateringsForTheCow) {
            norFace->GetNode().SetActive(false);
            cryFace->GetNode().SetActive(true);
            cowCell->GetNode().SetActive(true);
            Glide(cowCell, cowEndAn->Position(), 2, {this, [this] {
                                                         cowAni->SetBool("Idle", true);
                                                         canWin = true;
                                                     }});
        }
    }
    /// Every drop of the barrel but the last ends with it going home under a cross.
    void BackAfterDrink(Callback<> home) {
        if (!HomeIndex(barrelCell)) return;
        Fail(barrelCell);
        SendHome(barrelCell, 0.5f, {this, [this, home = std::move(home)] {
                                        barrelCell->GetNode().SetHittable(true);
                                        ShowSprite(oxImg, 0);
                                        if (home) home();
                                    }});
    }
};
TRICKLET_COMPONENT(Level_185);

}  // namespace tricklet
