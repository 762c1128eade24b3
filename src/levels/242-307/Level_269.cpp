#include <algorithm>

#include "engine/ui/Slider.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A gauge drains by `qteDeScale` a second, and `rightBtn` then `leftBtn`, pressed in turn, each add
/// `qteAdd` to it; run empty, it shows a cross and fills up again once the cross has gone. It never solves
/// anything: `manCell` dropped on `checkCell` does, whatever the gauge shows, and goes off through `doorAn`.
///
/// The pieces of `cellTrans` are named by their index.
class Level_269 : public Puzzle {
    static constexpr float kBack = 0.5f, kLeaving = 0.5f, kShrunk = 0.3f;
    /// `actState`: the button that counts next.
    enum Turn { kLeftNext = 0, kRightNext = 1 };

    Ref<OperateCell> manCell, checkCell;
    Ref<OperateButton> leftBtn, rightBtn;
    Ref<Node> doorAn;
    std::vector<Ref<Node>> manActs;
    Ref<Slider> qteSlider;
    std::vector<Ref<Node>> cellTrans;
    float qteAdd = 0.1f, qteDeScale = 0.1f;

    float sliderValue = 0.5f;
    bool qteBegin = false;
    int actState = -1;
    NamedHomes oriPos;

    void Bind(Fields& f) override {
        f("manCell", manCell)("checkCell", checkCell)("leftBtn", leftBtn)("rightBtn", rightBtn);
        f("doorAn", doorAn)("manActs", manActs)("qteSlider", qteSlider)("cellTrans", cellTrans);
        f("qteAdd", qteAdd)("qteDeScale", qteDeScale);
        f.State("sliderValue", sliderValue)("qteBegin", qteBegin)("actState", actState)("win", win);
    }
    void Start() override {
        leftBtn->PressActionNone = {this, &Level_269::OperateMove_LeftCallBack};
        rightBtn->PressActionNone = {this, &Level_269::OperateMove_RightCallBack};
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        qteBegin = true;
        actState = kRightNext;
        sliderValue = 1;
        qteSlider->SetValue(sliderValue);
        oriPos.PutBack(cellTrans, "cellTrans");
        Animate(manCell).Kill();
        manCell->GetNode().SetScale(1);
        Activate(manCell);
        ActivateOnly(manActs, 0);
    }
    void OnUpdate() override {
        LevelBase::OnUpdate();
        if (win || mask || !qteBegin) return;
        sliderValue = std::min(sliderValue - Time::kStep * qteDeScale, 1.0f);
        if (sliderValue < 0) {
            sliderValue = 0;
            qteBegin = false;
            Fail(content, {this, [this] {
                               sliderValue = 1;
                               qteBegin = true;
                           }});
        }
        qteSlider->SetValue(sliderValue);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (win || mask || !target) return;
        const std::optional<Vec2> home = oriPos.Of(target);
        if (!home) return;
        if (target == manCell && PieceUnder(manCell) == checkCell) {
            Decide();
            Glide(manCell, doorAn->Position(), kLeaving);
            Animate(manCell).Scale(kShrunk, kLeaving).OnComplete([this] {
                Deactivate(manCell);
                Solve(content);
            });
        } else {
            Glide(target, *home, kBack);
            Fail(target);
        }
    }

    void OperateMove_RightCallBack() {
        if (actState != kRightNext) return;
        actState = kLeftNext;
        sliderValue += qteAdd;
        ActivateOnly(manActs, 1);
    }
    void OperateMove_LeftCallBack() {
        if (actState != kLeftNext) return;
        sliderValue += qteAdd;
        actState = kRightNext;
        ActivateOnly(manActs, 0);
    }
};
TRICKLET_COMPONENT(Level_269);

}  // namespace tricklet
