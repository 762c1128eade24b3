#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `pressBtn` ("level_jump") only makes `man` jump to `targetPosList[1]` and back. A sideways swipe that
/// starts on the cutter `qiege` sends the gold bar `jintiao` to `targetPosList[0]`: it is his
/// (`childrens[1]`) and the level is won. Taps on pieces show a cross.
class Level_346 : public Puzzle {
    enum Picture { kBefore, kAfter };
    enum Place { kBar, kMan };
    static constexpr float kJumpSeconds = 0.2f, kDropSeconds = 0.3f;
    static constexpr int kLabelSize = 48;

    Ref<OperateCell> jintiao, man, qiege;
    Ref<Button> pressBtn;
    Ref<Text> btnText;
    std::vector<Ref<Node>> targetPosList;

    bool canWin = false;
    std::vector<Vec2> oldPoslist;

    void Bind(Fields& f) override {
        f("jintiao", jintiao)("man", man)("qiege", qiege)("pressBtn", pressBtn)("btnText", btnText);
        f("targetPosList", targetPosList);
        f.State("canWin", canWin);
    }
    void Start() override {
        LanguageManager::ChangeFont(btnText);
        btnText->SetFontSize(kLabelSize);
        btnText->SetText(
            LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide("level_jump").question));
        pressBtn->onClick.Connect(this, [this] { PressBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        ActivateOnly(Nodes(man->childrens), kBefore);
        if (oldPoslist.empty()) oldPoslist = {jintiao->Position(), man->Position()};
        jintiao->SetPosition(oldPoslist[kBar]);
        man->SetPosition(oldPoslist[kMan]);
        jintiao->SetActive(true);
    }

    /// Up, and down again: never high enough.
    void PressBtnClick() {
        Cue("jumped");
        StartRoutine(MoveTo(man, targetPosList.at(kMan), kJumpSeconds,
                            {this, [this] { StartRoutine(MoveTo(man, oldPoslist[kMan], kJumpSeconds)); }}));
    }

    void OnLRErasure() override {
        if (target != qiege || !Input::I().IsPointerHeld() || canWin) return;
        Decide();
        canWin = true;
        Cue("cut");
        StartRoutine(MoveTo(jintiao, targetPosList.at(kBar), kDropSeconds,
                            {this, [this] {
                                 jintiao->SetActive(false);
                                 ActivateOnly(Nodes(man->childrens), kAfter);
                                 Solve(AnchorOf(man));
                             }}));
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || canWin) return;
        if (cell) Fail(cell->Position());
        target = {};
    }
};
TRICKLET_COMPONENT(Level_346);

}  // namespace tricklet
