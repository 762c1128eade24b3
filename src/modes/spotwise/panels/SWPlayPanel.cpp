/*
 * Loads one level at a time into the play screen and carries it from its first showing to the win.
 * ShowLevel drops the old level, clears the win state and asks for a template; PlaceLevel then
 * makes the level, hands it this panel as its delegate and fills the target box. The level reports
 * back through OnClickedTarget and OnWin, while outside code reaches in through Invoke to lay out
 * the play area, refresh the bulb or move on. Two flags steer input: _btnClickEnable gates the
 * button handlers, and won_ stays set from a win until another ShowLevel.
 */
#include "modes/spotwise/panels/SWPlayPanel.h"

#include <fmt/format.h>

#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/SWMessageManager.h"

namespace tricklet::Spotwise {

TRICKLET_COMPONENT(SWPlayPanel);

namespace {

// The play area starts kTopBarY + kTopBarHalf = 188 below the top inset and ends kBottomBar above
// the banner and the bottom inset. kBottomBarY is half of kBottomBar.
constexpr float kTopBarY = 114, kTopBarHalf = 74, kBottomBar = 172, kBottomBarY = 86;
/// The side of the target's picture in its box.
constexpr float kBoxPicture = 146;
// OnWin tints the box with this, and SetupTargetImage turns it white again for the next level.
constexpr Color kFoundBox{0.9607843f, 0.8f, 0.019607844f, 1};
/// How far the restart button swells when it beckons, and in how long.
constexpr float kBeckonScale = 1.2f, kBeckonSeconds = 0.45f;

Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }
SWConector& Conector() { return SWConector::I(); }
// A negative safe-area value counts as no inset.
float Inset(float inset) { return std::max(inset, 0.f); }

}  // namespace

void SWPlayPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("targetBg", targetBg)("targetImage", targetImage);
    f("topContent", topContent)("playContent", playContent)("bottomContent", bottomContent);
    f("bottomTipRoot", bottomTipRoot)("backBtn", backBtn)("listBtn", listBtn)("shopBtn", shopBtn);
    f("levelTextPos", levelTextPos)("botTipImg", botTipImg)("levelText", levelText)("bulbTipText",
                                                                                    bulbTipText);
    f("bulbAni", bulbAni)("bottomBulbTipBtn", bottomBulbTipBtn)("botBulbResBtn", botBulbResBtn);
    f("botBulbSkipBtn", botBulbSkipBtn)("redMark", redMark)("bgContent", bgContent);
    f.State("level", _levelBase)("won", won_);
}

void SWPlayPanel::Initialized() {
    listBtn->onClick.Connect(this, &SWPlayPanel::ListBtnClick);
    shopBtn->onClick.Connect(this, &SWPlayPanel::ShopBtnClick);
    bottomBulbTipBtn->onClick.Connect(this, &SWPlayPanel::TipBtnClick);
    botBulbResBtn->onClick.Connect(this, &SWPlayPanel::RestartBtnClick);
    botBulbSkipBtn->onClick.Connect(this, &SWPlayPanel::SkipBtnClick);
    backBtn->onClick.Connect(this, &SWPlayPanel::BackBtnClick);
    // Group "C" alone gets the back button, which calls BackToList; in that group ListBtnClick
    // calls BackToMain, so the two buttons lead to different places.
    backBtn->SetActive(SWConector::GetAbTest() == "C");
}

void SWPlayPanel::InitLayout() {
    UIPanelBase::InitLayout();
    // LayoutPlayContent adds both offsets to its margins, so they have to be set before the play
    // area is laid out.
    topOff = Inset(Panels().GetSafeAreaTop());
    botOff = Inset(Panels().GetSafeAreaBottom());
    topContent->SetAnchoredPosition({0, -kTopBarY - topOff});
}

void SWPlayPanel::Show(const Kestrel::Args& para) {
    UIPanelBase::Show(para);
    std::string name;
    // A name is taken as it is and a number is clamped: with 10 levels, 12 gives the last and -1
    // the first. With neither, the name stays empty and ShowLevel picks the current level.
    if (const auto text = para.Find<std::string>(0)) {
        name = *text;
    } else if (const auto index = para.Find<int>(0)) {
        const std::vector<std::string>& order = SWDataManager::I().LevelList();
        if (!order.empty()) name = order[std::clamp(*index, 0, static_cast<int>(order.size()) - 1)];
    }
    ShowLevel(name);
}

void SWPlayPanel::UpdatePanel() {
    UIPanelBase::UpdatePanel();
    SWMessageManager::EnterGameNotify();
    redMark->SetActive(false);
    bottomContent->SetActive(true);
    TipCountRefresh();
}

// Sharing BackBtnClick means this does nothing while clicks are off, yet still leaves the level
// where backBtn is hidden.
bool SWPlayPanel::Escape() {
    BackBtnClick();
    return true;
}

void SWPlayPanel::Invoke(int id, const Kestrel::Args& objs) {
    UIPanelBase::Invoke(id, objs);
    switch (id) {
        case RefreshTips: return TipCountRefresh();
        case RefreshBulb: return BulbRefresh();
        // The caller passes the title's height as the first argument, a float.
        case LayoutPlayArea: return LayoutPlayContent(objs.Get<float>(0));
        case NextLevel: return ShowNextLevel();
        default: break;
    }
}

Kestrel::Arg SWPlayPanel::InvokeFunc(int id, const Kestrel::Args& /*objs*/) {
    if (id == TitleAnchor) return levelTextPos;
    return {};
}

void SWPlayPanel::ShowLevel(std::string lvName) {
    // The old level goes at once, not when the new one arrives, so Level() is null and IsPlaying()
    // false while the template loads.
    if (_levelBase) _levelBase->GetNode().Destroy();
    _levelBase = nullptr;
    StopPointingAtRestart();
    won_ = false;
    // Reopens the clicks that OnClickedTarget turned off.
    _btnClickEnable = true;
    const std::vector<std::string>& order = SWDataManager::I().LevelList();
    if (order.empty()) return;
    if (lvName.empty()) {
        const int index = Conector().LevelIndex();
        // An index outside the order falls back to the last level: with 10 levels, index 10 gives
        // order[9].
        lvName = order[index >= 0 && index < static_cast<int>(order.size()) ? index : order.size() - 1];
    }
    // Set before the load, because PlaceLevel logs CurrentLevel() and the tip lookups are keyed by
    // it.
    Conector().SetCurrentLevel(lvName);
    // A second request before the first one's template has come makes the first one stale.
    const int request = ++loadRequest_;
    // An empty result places nothing, and the panel stays without a level until the next request.
    SWConector::GetLevelRes(lvName, {this, [this, request](const std::optional<Template>& level) {
                                         if (level && request == loadRequest_) PlaceLevel(*level);
                                     }});
}

void SWPlayPanel::PlaceLevel(const Template& level) {
    _levelBase = level.Instantiate<SWLevelBase>(playContent);
    _levelBase->GetNode().BringToFront();
    // The level calls back into this panel through ILevelDelegate, for clicks on the target and
    // for the win.
    _levelBase->Show(*this);
    SetupTargetImage();
    SWMessageManager::LogLevelEnter(Conector().CurrentLevel());
    SWMessageManager::LevelBeginNotify();
}

void SWPlayPanel::SetupTargetImage() {
    // Undoes the tint that the last win left on the box; SetActive(true) below likewise undoes its
    // hiding.
    targetBg->SetColor(Color{1, 1, 1, 1});
    const Ref<Image> picture = _levelBase->Target()->TargetImage();
    targetImage->SetSprite(picture->GetSprite());
    targetImage->SetScale(picture->Scale());
    // The longer side becomes 146 and the other keeps the proportion: 300x200 gives 146x97.3, and
    // 100x200 gives 73x146. A missing sprite counts as 1x1, which avoids dividing by zero and
    // fills the box.
    const Vec2 bounds = picture->GetSprite() ? picture->GetSprite().Size() : Vec2{1, 1};
    targetImage->SetSize(bounds.x > bounds.y ? Vec2{kBoxPicture, bounds.y / bounds.x * kBoxPicture}
                                             : Vec2{bounds.x / bounds.y * kBoxPicture, kBoxPicture});
    targetBg->SetActive(true);
}

void SWPlayPanel::LayoutPlayContent(float titleHeight) {
    SWConector::ShowBanner();
    const float banner = SWConector::BannerHeight();
    // With a top inset of 40 and a title 100 high, the area starts 114 + 40 + 74 + 100 = 328 below
    // the top.
    playContent->SetOffsetMax({0, -kTopBarY - topOff - kTopBarHalf - titleHeight});
    bottomContent->SetActive(true);
    bottomContent->SetAnchoredPosition({0, banner + kBottomBarY + botOff});
    playContent->SetOffsetMin({0, banner + botOff + kBottomBar});
    levelText->SetText(fmt::format("No.{}", Conector().LevelIndex() + 1));
    BulbRefresh();
}

void SWPlayPanel::TipCountRefresh() {
    const int tips = SWConector::GetTipsCount();
    bulbTipText->SetText(std::to_string(tips));
    const int revealed = SWDataManager::I().GetLvTipsStatus(Conector().CurrentLevel());
    // The mark shows only when this level has no tip revealed and the player has none left.
    botTipImg->SetActive(revealed <= 0 && tips <= 0);
}

void SWPlayPanel::BulbRefresh() {
    bulbLight = false;
    const std::string& lvName = Conector().CurrentLevel();
    const int revealed = SWDataManager::I().GetLvTipsStatus(lvName);
    if (revealed > 0) {
        beginTipGuide = false;
        // A killed animation may stop halfway through a swell, so the scale is put back by hand.
        Animate(bottomTipRoot).Kill();
        bottomTipRoot->SetScale(1);
    }
    const std::string tips = SWLanguageManager::I().GetLevelTips(lvName);
    // Tips are separated by line breaks, so "a\nb" is two pieces and the bulb lights once both are
    // revealed. An empty text still counts as one piece.
    const auto pieces = 1 + std::ranges::count(tips, '\n');
    if (revealed >= pieces) bulbLight = true;
    bulbAni->SetBool("bulbLight", bulbLight);
    // If pieces remain hidden and the player still has tips, neither branch runs and the mark
    // stays as it was.
    if (bulbLight) {
        botTipImg->SetActive(false);
    } else if (SWConector::GetTipsCount() <= 0) {
        botTipImg->SetActive(true);
    }
}

void SWPlayPanel::ShowNextLevel() {
    const std::vector<std::string>& order = SWDataManager::I().LevelList();
    const int next = Conector().LevelIndex() + 1;
    // After the last level nothing happens, and the current one stays.
    if (next < static_cast<int>(order.size())) ShowLevel(order[next]);
}

void SWPlayPanel::PointAtRestart() {
    Node& button = botBulbResBtn->GetNode();
    // Ends an earlier pulse first, so that repeated calls don't stack up.
    Animate(&button).Kill();
    Animate(&button).Pulse(kBeckonScale, kBeckonSeconds);
}

void SWPlayPanel::StopPointingAtRestart() {
    Node& button = botBulbResBtn->GetNode();
    Animate(&button).Kill();
    button.SetScale(1);
}

void SWPlayPanel::OnWin() {
    Conector().CompletedLevel(false);
    won_ = true;
    Node& found = _levelBase->Target()->GetNode();
    const Ref<Image> picture = _levelBase->Target()->TargetImage();
    const float levelScale = _levelBase->GetNode().Scale().x;
    const Vec2 box = targetImage->Size(), own = picture->GetNode().Size();
    // The picture sits inside the scaled level, so the level's scale is divided out: for a box
    // side of 146 at scale 1, a level at 0.5 and a picture side of 292, the landing scale is 146 /
    // (0.5 * 292) = 1.
    const Vec2 landing{targetImage->Scale().x * box.x / (levelScale * own.x),
                       targetImage->Scale().y * box.y / (levelScale * own.y)};
    // The found thing flies and resizes together, then the box is tinted; after a pause the win
    // panel opens, about 0.9 seconds in all. The callbacks use the found node and this panel, so
    // both must last until then.
    Sequence()
        .Append(Animate(&found).Move(targetImage->Position(), 0.3f))
        .Join(Animate(&picture->GetNode()).Scale(landing, 0.3f))
        .Append(Animate(&targetBg->GetNode()).Tint(kFoundBox, 0.1f))
        .AppendCallback([&found] { found.SetActive(false); })
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            _btnClickEnable = true;
            targetBg->SetActive(false);
            // SWWinPanel copies the picture from the first argument and starts its own box at the
            // second, so it takes over where the hidden box stood.
            Panels().ShowPanel(SWConector::kModuleType, "SWWinPanel", {targetImage, targetBg->Position()});
        });
}

// Buttons

void SWPlayPanel::BackBtnClick() {
    if (!_btnClickEnable) return;
    SWMessageManager::LogLevelExit();
    SWAudioManager::PlayBtnClick();
    Conector().BackToList();
    Close();
}

void SWPlayPanel::ListBtnClick() {
    if (!_btnClickEnable) return;
    SWMessageManager::LogLevelExit();
    SWAudioManager::PlayBtnClick();
    SWConector::GetAbTest() == "C" ? Conector().BackToMain() : Conector().BackToList();
    Close();
}

void SWPlayPanel::ShopBtnClick() {
    if (!_btnClickEnable) return;
    SWAudioManager::PlayBtnClick();
    SWMessageManager::ShowShopNotify();
}

void SWPlayPanel::TipBtnClick() {
    if (!_btnClickEnable) return;
    SWAudioManager::PlayBtnClick();
    Panels().ShowPanel(SWConector::kModuleType, "SWHelpPanel");
}

void SWPlayPanel::RestartBtnClick() {
    if (!_btnClickEnable) return;
    SWAudioManager::PlayBtnClick();
    SWMessageManager::LogLevelRestart();
    const std::vector<std::string>& order = SWDataManager::I().LevelList();
    const int index = Conector().LevelIndex();
    // Going through ShowLevel builds the level afresh from its template and also stops the
    // beckoning.
    if (index >= 0 && index < static_cast<int>(order.size())) ShowLevel(order[index]);
}

void SWPlayPanel::SkipBtnClick() {
    if (!_btnClickEnable) return;
    // With 20 levels, index 18 still opens the skip panel, while index 19 has nothing to skip to
    // and goes back to the list.
    if (Conector().LevelIndex() + 1 < SWDataManager::I().LevelCount()) {
        SWAudioManager::PlayBtnClick();
        Panels().ShowPanel(SWConector::kModuleType, "SWSkipPanel");
        return;
    }
    SWMessageManager::LogLevelExit();
    Conector().BackToList();
    Close();
}

}  // namespace tricklet::Spotwise
