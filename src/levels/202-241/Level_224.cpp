#include "app/text/LanguageManager.h"
#include "app/ui/UIManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A counter that `addBtn` steps by one, and on while it is held, but never to 1000: from 999 it steps to
/// 1001. Dragged far enough, `addBtn` follows the finger and uncovers `resultBtn`, which sets 1000 and wins.
class Level_224 : public Puzzle {
    /// Seconds of holding before the counter runs, one step a frame.
    static constexpr float timeCold = 0.5f;

    Ref<OperateCell> addBtn, resultBtn;
    Ref<Text> counterText, btnText;
    std::vector<Ref<Node>> cellTrans;
    /// The drag that moves `addBtn`, as a share of the screen's width.
    float rate = 0.2f;

    int index = 0;
    bool add = false;
    float timmer = 0, onCLimit = 30;

    void Bind(Fields& f) override {
        f("addBtn", addBtn)("resultBtn", resultBtn)("counterText", counterText)("btnText", btnText);
        f("cellTrans", cellTrans)("rate", rate);
        f.State("index", index);
    }
    void Start() override {
        LanguageManager::ChangeFont(btnText);
        btnText->SetText(LanguageManager::LanArabicFixer(GameText("level_press")));
    }
    void Init() override {
        Puzzle::Init();
        add = false;
        index = 0;
        UpdateText();
        onCLimit = UIManager::I().ScreenSize().x * rate;
        PutHome(cellTrans);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!add) return;
        timmer += Time::kStep;
        if (timmer >= timeCold) Step();
    }

    void UpdateText() { counterText->SetText(std::to_string(index)); }
    /// The step from 999 leaves 1000 out, to Ollie's dismay.
    void Step() {
        const bool skips = index == 999;
        index += skips ? 2 : 1;
        UpdateText();
        if (skips) Cue("skipped");
    }

    void OnPress() override {
        Puzzle::OnPress();
        if (target != addBtn) return;
        timmer = 0;
        add = true;
    }
    void OnRelease() override {
        if (target != addBtn) return;
        timmer = 0;
        add = false;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == addBtn) Step();
        if (cell == resultBtn) {
            index = 1000;
            UpdateText();
            Solve(resultBtn);
        }
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != addBtn) return;
        if (Distance(Input::I().Pointer(), checkOnclick) >= onCLimit)
            addBtn->GetNode().SetPosition(Input::I().Pointer());
    }
};
TRICKLET_COMPONENT(Level_224);

}  // namespace tricklet
