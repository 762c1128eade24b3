#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "levels/kit/SearchPuzzle.h"

namespace tricklet {

/// The search of level 158 as a sample of another game: after the last target the search slides away, a
/// button offers that game, and 3 s later a next button leads on to the win screen.
class Level_158_sp : public SearchPuzzle {
    static constexpr float kFontSize = 48;

    /// The search, and where it stands during it and after the win.
    Ref<Node> gameCon, oriAnchor, winAnchor;
    Ref<Button> downBtn, nextBtn;
    Ref<Text> downText, nextText;
    /// Underlines the next button's words.
    Ref<Node> lineImg;
    /// Covers the search from the win on.
    Ref<Node> maskImg;

    void Bind(Fields& f) override {
        SearchPuzzle::Bind(f);
        f("gameCon", gameCon)("oriAnchor", oriAnchor)("winAnchor", winAnchor);
        f("downBtn", downBtn)("downText", downText)("nextBtn", nextBtn)("nextText", nextText);
        f("lineImg", lineImg)("maskImg", maskImg);
    }
    void Start() override {
        SearchPuzzle::Start();
        for (const auto& [text, key] :
             {std::pair{nextText, "win_next"}, std::pair{downText, "level_download"}}) {
            text->SetFontSize(kFontSize);
            text->SetText(LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide(key).question));
        }
        lineImg->SetSize({nextText->PreferredWidth(), 4});
        downBtn->onClick.Connect(this, [] { SDKManager::TrialDownload("glimpsy"); });
        nextBtn->onClick.Connect(this, [] { Kestrel::UIPanelManager::I().ShowPanel("WinPanel"); });
    }
    void Init() override {
        downBtn->GetNode().SetActive(false);
        nextBtn->GetNode().SetActive(false);
        SearchPuzzle::Init();
        maskImg->SetActive(false);
        gameCon->SetPosition(oriAnchor->Position());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || win || !Search(cell)) return;
        win = true;
        maskImg->SetActive(true);
        ResultCtrlManager::I().ShowTrue(content->Position(), {this, [this] { Win(); }});
        Cue("solved");
    }

    /// In place of the win screen: the level is done, and stays on screen with its offer.
    void Win(std::optional<Vec2> /*para*/ = {}) override {
        LevelManager& levels = LevelManager::I();
        levels.LevelCompleted(false);
        WinAdJust({this, [] {}});
        levels.UnLockLevel();
        levels.LevelMask(false);
        Glide(gameCon, winAnchor->Position(), 0.5f,
              {this, [this] {
                   downBtn->GetNode().SetActive(true);
                   After(3, [this] { nextBtn->GetNode().SetActive(true); });
               }});
    }
};
TRICKLET_COMPONENT(Level_158_sp);

}  // namespace tricklet
