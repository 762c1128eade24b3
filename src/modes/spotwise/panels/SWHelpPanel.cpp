/*
 * Drives two pop-ups that spend the player's tips, one on hints and one on skipping a level. Both
 * work alike: Show resets the state of the last showing, UpdatePanel chooses the buttons from the
 * current number of tips, and Invoke with id 1 draws the panel again after something has changed.
 * A finished video adds one tip in its callback and then goes through that same Invoke, so what to
 * show next is decided in UpdatePanel alone.
 */
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/SWMessageManager.h"
#include "modes/spotwise/panels/SWPopups.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::Spotwise {
namespace {

// Splits at line feeds and always returns at least one entry: "a\nb" gives two lines and an empty
// text gives one empty line. A line feed at the end adds an empty last line, so "a\n" counts as
// two and is shown as a list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end == text.npos ? text.npos : end - begin));
        if (end == text.npos) return lines;
        begin = end + 1;
    }
}

const std::string& LevelName() { return SWConector::I().CurrentLevel(); }
// How many of the current level's tips have been paid for, counted from the first. It is asked for
// anew on each call, so it follows UpdateLvTipStatus at once.
int Revealed() { return SWDataManager::I().GetLvTipsStatus(LevelName()); }

/// Pays one tip for the level's next one, if the player still has one.
bool RevealNext() {
    // Without a tip to spend nothing is changed. The number of lines isn't checked here; the panel
    // offers the next tip only while one is hidden.
    if (SWConector::GetTipsCount() <= 0) return false;
    SWMessageManager::TipsChangedNotify(-1);
    SWDataManager::I().UpdateLvTipStatus(LevelName(), Revealed() + 1);
    return true;
}

}  // namespace

/// The hint pop-up. A level's tips are revealed one at a time, each for one tip when it is first shown;
/// a player without tips is offered a video for one.
///
/// Fields: "midLayout" (a level with one tip), "festival_Help" (the list of a level with several), with
/// "tipsContent" (where its lines go) and the line templates "titleObj" and "guideObj"; "_GuideText",
/// "reportBtn" and "reportText"; "_GetKeyBtn" and "GetTipBtn"; "showNextBtn".
class SWHelpPanel : public SWPopup {
public:
    void Bind(Fields& f) override {
        SWPopup::Bind(f);
        f("midLayout", midLayout)("festival_Help", festival_Help)("tipsContent", tipsContent);
        f("titleObj", titleObj)("guideObj", guideObj)("_GuideText", guideText_);
        f("reportBtn", reportBtn)("reportText", reportText)("_GetKeyBtn", getKeyBtn_)("GetTipBtn", GetTipBtn);
        f("showNextBtn", showNextBtn)("scrollRect", scrollRect);
        f.State("passAd", passAd);
    }

    void Show(const Kestrel::Args& para) override {
        // An isCantip left over from the last level would show the next level's single tip without
        // payment.
        AdJustIndex = 0;
        isCantip = false;
        passAd = 0;
        openAd = false;
        SWPopup::Show(para);
    }

    void Invoke(int id, const Kestrel::Args& objs) override {
        SWPopup::Invoke(id, objs);
        // A video can finish after the panel has been closed. Its tip is still credited then, but
        // nothing is drawn.
        if (id == 1 && IsShown()) UpdatePanel();
    }

protected:
    void Initialized() override {
        getKeyBtn_->onClick.Connect(this, &SWHelpPanel::KeyBtnClick);
        showNextBtn->onClick.Connect(this, &SWHelpPanel::TipsShowNextClick);
        reportBtn->onClick.Connect(this, [] { SWMessageManager::ShowTipsReportNotify(); });
    }

    void UpdateText() override { SetTitle(SWLanguageManager::GetCommonText("tip_title")); }

    void UpdatePanel() override {
        SWPopup::UpdatePanel();
        const std::string tips = SWLanguageManager::I().GetLevelTips(LevelName());
        // A level without tips closes the panel before anything is paid.
        if (tips.empty()) return Close();
        const std::vector<std::string> lines = Lines(tips);
        const bool single = lines.size() == 1;
        midLayout->SetActive(single);
        festival_Help->SetActive(!single);
        if (single) {
            SingleTipShow(tips);
        } else {
            // The first tip of a level is paid for as the panel opens.
            if (Revealed() <= 0) RevealNext();
            // If that payment failed for lack of tips, the list shows the first heading alone with
            // the video button. After the video this method runs again and spends the new tip on
            // the first line. For later lines the video only earns the tip, and the player still
            // has to press showNextBtn.
            ShowTipList(lines);
        }
        // Comes last, when the parts have been switched on or off and the list has its height.
        FitCard();
    }

    void OnHide() override {
        SWPopup::OnHide();
        GetTipBtn->OnHide();
    }

private:
    void SingleTipShow(const std::string& tips) {
        // A level whose tip was paid for in an earlier showing counts as paid, even if the player
        // has no tips now.
        if (Revealed() > 0) isCantip = true;
        // A player with no tips and an unpaid hint gets the video button in place of the text.
        // When the video has added one, the next pass takes the other path, shows the text and
        // spends that tip.
        const bool waitForVideo = SWConector::GetTipsCount() <= 0 && !isCantip;
        getKeyBtn_->SetActive(waitForVideo);
        guideText_->SetActive(!waitForVideo);
        reportBtn->SetActive(!waitForVideo);
        if (waitForVideo) {
            SWMessageManager::LogIncentiveAdShow(SWMessageManager::kAdHelp);
            GetTipBtn->InitStyle();
            return;
        }
        guideText_->SetText(tips);
        reportText->SetText(HostSDK::I18n::GetText("UI_tip_no"));
        passAd = 2;
        // Paid when first shown; seen again for free.
        if (!isCantip) {
            SWMessageManager::TipsChangedNotify(-1);
            SWDataManager::I().UpdateLvTipStatus(LevelName(), 1);
            isCantip = true;
        }
    }

    void ShowTipList(const std::vector<std::string>& lines) {
        const int step = Revealed();
        const int count = static_cast<int>(lines.size());
        // The list is built anew on each refresh; lines left from the last one would appear twice.
        for (const Ref<Node>& line : tipsContent->Children()) line->Destroy();
        const std::string title = SWLanguageManager::GetCommonText("tip_title");
        const bool arabic = SWLanguageManager::CurrentLan() == SystemLanguageExtend::Arabic;
        for (int i = 0; i < count; ++i) {
            // The heading comes before the check on step, so the first hidden tip shows its number
            // without its text. With three lines and step 1, the list is heading 1, its text and
            // heading 2. With step 3 all three have their text and no bare heading follows.
            const Ref<Text> heading = titleObj.Instantiate<Text>(tipsContent);
            heading->SetText(arabic ? fmt::format("{} {}", i + 1, title)
                                    : fmt::format("{} {}", title, i + 1));
            if (i >= step) break;
            // An empty line keeps its heading and its number but gets no text below it.
            if (lines[i].empty()) continue;
            guideObj.Instantiate<Text>(tipsContent)->SetText(lines[i]);
        }
        // At most one of the two buttons shows. With three lines and step 1, a player with tips
        // gets showNextBtn and one without gets getKeyBtn_; at step 3 both are hidden.
        const bool hidden = step < count;
        const bool canNext = SWConector::GetTipsCount() > 0;
        showNextBtn->SetActive(hidden && canNext);
        getKeyBtn_->SetActive(hidden && !canNext);
        if (hidden && !canNext) GetTipBtn->InitStyle();
        reportBtn->SetActive(step > 0);
        reportText->SetText(HostSDK::I18n::GetText("UI_tip_no"));
        // The new lines must be laid out before their preferred height is read below.
        Layouts::Rebuild(tipsContent);
        // The list is as high as its lines but stays 600 below the pop-up's limit. With a limit of
        // 1500, lines of 400 give 400, and lines of 1200 give 900 and scroll.
        const float maxHeight = PopupMaxHeight() - 600;
        festival_Help->SetHeight(std::min(maxHeight, Layouts::PreferredHeight(*tipsContent)));
        // From the second tip on, the view jumps to the end, where the newest one stands.
        if (step < 2) {
            scrollRect->ScrollToTop();
        } else {
            scrollRect->ScrollToBottom();
        }
    }

    void KeyBtnClick() {
        SWAudioManager::PlayBtnClick();
        ++AdJustIndex;
        passAd = 1;
        SWMessageManager::LogIncentiveAdClick(SWMessageManager::kAdHelp);
        SWConector::ShowIncentiveVideo({this,
                                        [this] {
                                            // The tip is credited only here, when the video
                                            // reports back, and before Invoke, which reads the new
                                            // count.
                                            passAd = 2;
                                            SWMessageManager::TipsChangedNotify(1);
                                            openAd = true;
                                            Invoke(1, {});
                                        }},
                                       {SWMessageManager::kAdHelp});
    }

    void TipsShowNextClick() {
        SWAudioManager::PlayBtnClick();
        // If the tips have run out since the button was drawn, nothing is revealed, and the
        // refresh puts the video button in its place.
        RevealNext();
        Invoke(1, {});
    }

    // passAd is 0 when the panel opens, 1 after a press of the video button, and 2 once the
    // video's callback has run or a single tip is on show.
    int AdJustIndex = 0, passAd = 0;
    bool isCantip = false, openAd = false;
    Ref<Node> midLayout, festival_Help, tipsContent;
    Template titleObj, guideObj;
    Ref<Text> guideText_, reportText;
    Ref<Button> reportBtn, getKeyBtn_, showNextBtn;
    Ref<SWGetTipBtn> GetTipBtn;
    Ref<ScrollView> scrollRect;
};
TRICKLET_COMPONENT(SWHelpPanel);

/// Skips the level for two tips, or offers a video for one to a player who has fewer.
///
/// Fields: "_SkipBtn", "_GuideText", "_GetKeyBtnSingle" and "GetTipBtnSingle".
class SWSkipPanel : public SWPopup {
public:
    // Used for the check in UpdatePanel, the check on the press and the payment itself, so the
    // three can't drift apart.
    static constexpr int kPrice = 2;

    void Bind(Fields& f) override {
        SWPopup::Bind(f);
        f("_SkipBtn", skipBtn_)("_GuideText", guideText_)("_GetKeyBtnSingle", getKeyBtnSingle_);
        f("GetTipBtnSingle", GetTipBtnSingle)("skipText", skipText);
        f.State("passAd", passAd);
    }

    void Show(const Kestrel::Args& para) override {
        AdJustIndex = 0;
        passAd = 0;
        skipped_ = false;
        SWPopup::Show(para);
    }

    void Invoke(int id, const Kestrel::Args& objs) override {
        SWPopup::Invoke(id, objs);
        if (id == 1 && IsShown()) UpdatePanel();
    }

protected:
    void Initialized() override {
        getKeyBtnSingle_->onClick.Connect(this, &SWSkipPanel::KeyBtnClick);
        skipBtn_->onClick.Connect(this, &SWSkipPanel::SkipBtnClick);
    }

    void UpdateText() override {
        SetTitle(SWLanguageManager::GetCommonText("skip_title"));
        skipText->SetFontSize(48);
        skipText->SetText(SWLanguageManager::GetCommonText("skip_skip"));
        guideText_->SetText(SWLanguageManager::GetCommonText("skip_guide"));
    }

    void UpdatePanel() override {
        SWPopup::UpdatePanel();
        // Each video adds one tip, so a player with none needs two videos before the skip button
        // appears, and one with a single tip needs one.
        const bool affordable = SWConector::GetTipsCount() >= kPrice;
        skipBtn_->SetActive(affordable);
        getKeyBtnSingle_->SetActive(!affordable);
        if (!affordable) {
            GetTipBtnSingle->InitStyle();
            SWMessageManager::LogIncentiveAdShow(SWMessageManager::kAdSkip);
        }
        FitCard();
    }

    void OnHide() override {
        SWPopup::OnHide();
        GetTipBtnSingle->OnHide();
    }

private:
    void KeyBtnClick() {
        SWAudioManager::PlayBtnClick();
        ++AdJustIndex;
        SWMessageManager::LogIncentiveAdClick(SWMessageManager::kAdSkip);
        SWConector::ShowIncentiveVideo({this,
                                        [this] {
                                            SWMessageManager::TipsChangedNotify(1);
                                            Invoke(1, {});
                                        }},
                                       {SWMessageManager::kAdSkip});
    }

    void SkipBtnClick() {
        // One skip for each showing, and only while the tips are still there to pay for it.
        if (skipped_) return;
        // The count may have dropped since the buttons were drawn; the refresh then offers the
        // video in place of the skip.
        if (SWConector::GetTipsCount() < kPrice) return UpdatePanel();
        // Set before the work starts, so a second press while the panel is closing neither pays
        // nor skips again.
        skipped_ = true;
        SWConector& conector = SWConector::I();
        conector.CompletedLevel(true);
        SWAudioManager::PlayBtnClick();
        // LevelIndex is read before LoadNextLevel, after which it may belong to the next level.
        SWDataManager::I().SetTallestCompletedLevel(conector.LevelIndex() + 1);
        SWConector::LoadNextLevel();
        SWMessageManager::TipsChangedNotify(-kPrice);
        passAd = 2;
        Close();
    }

    int AdJustIndex = 0, passAd = 0;
    bool skipped_ = false;
    Ref<Button> skipBtn_, getKeyBtnSingle_;
    Ref<Text> guideText_, skipText;
    Ref<SWGetTipBtn> GetTipBtnSingle;
};
TRICKLET_COMPONENT(SWSkipPanel);

}  // namespace tricklet::Spotwise
