#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Pull the box open with two fingers, put four toys in and swipe the lid shut: the box is the present.
class Level_xms_2_9 : public Level_xms_2_base {
    static constexpr int winLimit = 4;

    /// Where the box can be touched, and its lid while that is open.
    Ref<OperateCell> boxCell, topCell;
    Ref<Node> topTran, enterAn;
    /// The lid's places, shut and open.
    std::vector<Ref<Node>> topAnchors;
    bool isOpen = false;
    int packed = 0;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("boxCell", boxCell)("topCell", topCell)("topTran", topTran)("topAnchors", topAnchors)("enterAn",
                                                                                                enterAn);
    }
    void Init() override {
        Level_xms_2_base::Init();
        packed = 0;
        resultCell->SetActive(true);
        PutHome(resultCell);
        ShuffleHomes(cellTrans);
        for (const Ref<Node>& toy : cellTrans) {
            Animate(toy).Kill();
            toy->SetActive(true);
            toy->SetHittable(true);
            toy->SetScale(1);
        }
        SetOpen(false);
    }
    void OnUpdate() override {
        Level_xms_2_base::OnUpdate();
        if (!mask && !isOpen && HasTwoFingersOn(boxCell) && ArePullingApart()) SetOpen(true);
    }
    void OnUDErasure() override {
        if (isOpen && target == topCell && swipe.currentUDVector == slideVector::down) SetOpen(false);
    }
    void OnDrop() override {
        if (target == resultCell) {
            if (!isOpen && !(canWin && TryFrame())) Reject(resultCell, kSlowReturn);
        } else if (isOpen && HasHome() && Nodes{resultCell, topCell}.Contains(PieceUnder(target))) {
            Pack(target);
        } else {
            ReturnHome(kSlowReturn);
        }
    }

    /// Upwards and downwards; one finger that moves away is enough.
    static bool ArePullingApart() {
        const auto touches = Input::I().Touches();
        const float outwards = touches[0].position.y < touches[1].position.y ? 1 : -1;
        return touches[0].delta.y * outwards < 0 || touches[1].delta.y * outwards > 0;
    }
    void SetOpen(bool open) {
        isOpen = open;
        resultCell->CanMove = !open;
        topCell->SetActive(open);
        Animate(topTran).Kill();
        Animate(topTran).MoveLocal(topAnchors[open ? 1 : 0]->LocalPosition(), 0.3f);
    }
    void Pack(Ref<Node> toy) {
        canWin = ++packed >= winLimit;
        toy->SetHittable(false);
        Animate(toy).Scale(0.3f, 0.3f);
        Animate(toy).Move(enterAn->Position(), 0.3f).OnComplete([this, toy] {
            toy->SetActive(false);
            Animate(resultCell).Kill();
            resultCell->SetScale(1);
            Animate(resultCell).Scale(1.2f, 0.15f).SetLoops(2, Loop::Yoyo);
        });
    }
};
TRICKLET_COMPONENT(Level_xms_2_9);

}  // namespace tricklet
