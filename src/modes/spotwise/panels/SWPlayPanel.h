#pragma once

#include "engine/assets/Template.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelBase.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The play screen: the level's number and the box of the thing to find above, the level, and the bulb,
/// restart and skip below. It loads each level, and flies the found thing into its box.
class SWPlayPanel : public Kestrel::UIPanelBase, public ILevelDelegate {
public:
    static constexpr const char* kName = "SWPlayPanel";
    /// Its commands; `TitleAnchor` is a query that answers the node under which questions stand.
    enum Command { RefreshTips = 1, RefreshBulb = 3, LayoutPlayArea = 5, TitleAnchor = 8, NextLevel = 9 };

    void Bind(Fields& f) override;
    void InitLayout() override;
    /// A level's name, a place in the order (the last level past its end), or nothing for the current one.
    void Show(const Kestrel::Args& para) override;
    bool Escape() override;
    void Invoke(int id, const Kestrel::Args& objs) override;
    Kestrel::Arg InvokeFunc(int id, const Kestrel::Args& objs) override;

    void OnClickedTarget() override { _btnClickEnable = false; }
    void OnWin() override;
    Ref<Node> BackgroundContent() override { return bgContent; }
    /// The restart button swells and shrinks until the next level, or the same one again, is shown.
    void PointAtRestart() override;

    /// The level on show, and whether it takes input; for the driver.
    Ref<SWLevelBase> Level() const { return _levelBase; }
    bool IsPlaying() const { return _levelBase && _btnClickEnable && !won_; }
    bool IsWon() const { return won_; }

protected:
    void Initialized() override;
    void UpdatePanel() override;

private:
    void ShowLevel(std::string lvName);
    void PlaceLevel(const Template& level);
    void SetupTargetImage();
    void LayoutPlayContent(float titleHeight);
    void TipCountRefresh();
    void BulbRefresh();
    void ShowNextLevel();
    void StopPointingAtRestart();

    void BackBtnClick();
    void ListBtnClick();
    void ShopBtnClick();
    void TipBtnClick();
    void RestartBtnClick();
    void SkipBtnClick();

    float topOff = 0, botOff = 0;
    bool bulbLight = false, beginTipGuide = true, _btnClickEnable = true, won_ = false;
    /// Counts the loads asked for, so that only the latest one makes a level.
    int loadRequest_ = 0;
    Ref<SWLevelBase> _levelBase;
    Ref<Image> targetBg, targetImage;
    Ref<Node> topContent, playContent, bottomContent, bottomTipRoot, levelTextPos, botTipImg, redMark,
        bgContent;
    Ref<Button> backBtn, listBtn, shopBtn, bottomBulbTipBtn, botBulbResBtn, botBulbSkipBtn;
    Ref<Text> levelText, bulbTipText;
    Ref<Animator> bulbAni;
};

}  // namespace tricklet::Spotwise
