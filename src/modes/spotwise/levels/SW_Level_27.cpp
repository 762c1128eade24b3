#include "engine/input/Input.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A bin to empty: each tap takes out the piece on top, and once it is all out, the phone turned upside
/// down shakes loose the letter stuck at the bottom. It falls to the top of the screen with the rubbish.
class SW_Level_27 : public SWLevelBase {
    static constexpr float kUpsideDown = 0.8f;

    int _clickCount = 0;
    bool _targetDidShow = false;
    Ref<SWClickItem> garbageCan;
    std::vector<Ref<Node>> rubbishInCan, rubbish;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("garbageCan", garbageCan)("rubbishInCan", rubbishInCan)("rubbish", rubbish);
        f.State("clickCount", _clickCount)("targetDidShow", _targetDidShow);
    }

    void Start() override {
        SWLevelBase::Start();
        garbageCan->IgnoreResultAnim = true;
        garbageCan->ClickAction = [this](bool) {
            const int count = static_cast<int>(rubbishInCan.size());
            if (_clickCount >= count) return;
            const int c = ++_clickCount;
            rubbishInCan[c - 1]->SetActive(false);
            if (c < count) rubbishInCan[c]->SetActive(true);
            const Ref<Node>& piece = rubbish.at(c - 1);
            piece->SetPosition(garbageCan->GetNode().Position() + piece->AnchoredPosition());
            piece->SetActive(true);
        };
    }

    bool AllRubbishOut() const { return _clickCount >= static_cast<int>(rubbishInCan.size()); }

    void Update() override {
        if (AllRubbishOut() && !_targetDidShow && Input::I().Gravity().y >= kUpsideDown) DoShowLetter();
    }

    void DoShowLetter() {
        if (std::exchange(_targetDidShow, true)) return;
        target->SetActive(true);
        const float y0 = languageBase->TextPosition().y - 200;
        Animate(&target->GetNode()).MoveY(y0 - 100, 0.3f);
        for (const Ref<Node>& piece : rubbish) Animate(piece).MoveY(y0, 0.3f);
    }
};
TRICKLET_COMPONENT(SW_Level_27);

}  // namespace tricklet::Spotwise
