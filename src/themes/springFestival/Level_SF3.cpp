/*
 * Couples an on-screen switch with the tilt of the device. SetOpen keeps winFlag, the picture, the
 * caption and the offered button in step, and OnUpdate reads gravity only while winFlag is set, so
 * tilting the phone early does nothing.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Press the button, then turn the phone upside down. A second button undoes the first.
class Level_SF3 : public SpringFestivalLevel {
    Ref<OperateCell> clickCell1, clickCell2;
    std::vector<Ref<Node>> objs, winAnchors;
    Ref<Text> text1, text2;
    Ref<Image> moneyImg;
    std::vector<Sprite> moneySps;
    Ref<Node> winTran;
    bool winFlag = false;

    void Bind(Fields& f) override {
        f("clickCell1", clickCell1)("clickCell2", clickCell2)("objs", objs)("text1", text1)("text2", text2);
        f("moneyImg", moneyImg)("moneySps", moneySps)("winTran", winTran)("winAnchors", winAnchors);
    }
    void Init() override {
        Puzzle::Init();
        SetOpen(false);
        winTran->SetPosition(winAnchors[0]->Position());
        moneyImg->SetSprite(ForLanguage(moneySps));
        Say(text1, "SfLv3_btn");
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == clickCell1 || cell == clickCell2) SetOpen(cell == clickCell1);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        // Both conditions must hold in the same frame, and a y of 0.7 isn't enough.
        if (!winFlag || Gravity().y < 0.8f) return;
        Decide();
        Animate(winTran).Move(winAnchors[1]->Position(), 0.5f).OnComplete([this] { Solve({}, 0.5f); });
    }
    void SetOpen(bool open) {
        winFlag = open;
        // The bool serves as an index: false picks entry 0 and true entry 1. For the buttons
        // below, that leaves clickCell2 on view when open and clickCell1 when closed.
        ActivateOnly(objs, open);
        ActivateOnly({clickCell1, clickCell2}, open);
        Say(text2, open ? "SfLv3_content_2" : "SfLv3_content_1");
    }
};
TRICKLET_COMPONENT(Level_SF3);

}  // namespace tricklet
