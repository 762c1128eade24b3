#include "level/pieces/MyInputField.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Spread `ctrlCell` to at least `showScale` to bring out the first of `hideChildren`, and tap `textCell`,
/// the answer, which `circleImg` then rings. `keyCell`, dropped on `checkCell`, brings out the second of
/// `hideChildren` and its `myInputField`, which takes no text for an answer: whatever is sent is wrong.
class Level_193 : public Puzzle {
    Ref<OperateCell> ctrlCell, textCell, keyCell, checkCell;
    Ref<Node> circleImg, keyAn;
    Ref<Text> tText;
    Ref<MyInputField> myInputField;
    float minScale = 0.3f, maxScale = 2, showScale = 1;
    std::vector<Ref<Node>> cellTrans, hideChildren;

    std::optional<Vec2> oriScale;
    /// The key is in its lock.
    bool showInput = false;

    enum Hidden { kSpread, kUnlocked };

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("textCell", textCell)("keyCell", keyCell)("checkCell", checkCell);
        f("circleImg", circleImg)("tText", tText)("keyAn", keyAn)("myInputField", myInputField);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f("cellTrans", cellTrans)("hideChildren", hideChildren);
        f.State("showInput", showInput);
    }
    void Start() override {
        if (myInputField) myInputField->SubAction.Connect(this, [this](const std::string&) { Refuse(); });
    }
    void Init() override {
        Puzzle::Init();
        showInput = false;
        if (!oriScale) oriScale = ctrlCell->Scale();
        ctrlCell->SetScale(*oriScale);
        PutHome(cellTrans);
        Deactivate(hideChildren);
        keyCell->GetNode().SetHittable(true);
        circleImg->SetWidth(tText->PreferredWidth() + 80);
        Deactivate(circleImg);
        if (myInputField) myInputField->Clear();
    }

    void OnScale(float value) override {
        if (!target || target != ctrlCell) return;
        const float scale = Pinch(ctrlCell, value, minScale, maxScale);
        hideChildren.at(kSpread)->SetActive(scale >= showScale);
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !target || target != textCell) return;
        Activate(circleImg);
        Solve(textCell, 1);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target || showInput || target != keyCell) return;
        if (PieceUnder(keyCell) == checkCell) {
            keyCell->GetNode().SetHittable(false);
            Glide(keyCell, keyAn->Position(), 0.5f, {this, [this] {
                                                         showInput = true;
                                                         hideChildren.at(kUnlocked)->SetActive(true);
                                                     }});
        } else {
            Fail(keyCell);
            Glide(keyCell, HomeOf(cellTrans.at(0)), 0.5f);
        }
    }

    /// Every text is wrong.
    void Refuse() {
        Fail({}, {this, [this] { myInputField->Clear(); }});
    }
};
TRICKLET_COMPONENT(Level_193);

}  // namespace tricklet
