/*
 * Makes every button in `btns` a right answer and `falseBtn` the wrong one: a right tap goes
 * through SolveThen to ShowAction, which records the level as passed before the share pop-up
 * opens.
 */
#include "app/Common.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap anyone to share with. The share pop-up comes before the win screen.
class Level_share : public Puzzle {
    std::vector<Ref<Button>> btns;
    Ref<Button> falseBtn;
    std::vector<Ref<Image>> btnImgs;
    std::vector<Ref<Text>> texts;

    void Bind(Fields& f) override {
        f("btns", btns)("falseBtn", falseBtn)("btnImgs", btnImgs)("texts", texts);
    }
    void Start() override {
        // Each text takes the key at its own place in levelShare_btns; at() throws if there are
        // more texts than keys.
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i]->SetText(GameText(Common::levelShare_btns.at(i)));
        for (const Ref<Button> button : btns) button->onClick.Connect(this, &Level_share::BtnClick);
        falseBtn->onClick.Connect(this, [this] { Fail(); });
    }
    void Init() override {
        Puzzle::Init();
        DressButtons(btnImgs);
    }

    void BtnClick() { SolveThen({}, {this, &Level_share::ShowAction}); }
    void ShowAction() {
        LevelManager::I().UnLockLevel();
        LevelManager::I().LevelCompleted(false);
        WinAdJust({this, [] {}});  // no win screen yet
        // Opened straight after WinAdJust and not from its callback, which does nothing here.
        Kestrel::UIPanelManager::I().ShowPanel("SharePanel");
    }
};
TRICKLET_COMPONENT(Level_share);

}  // namespace tricklet
