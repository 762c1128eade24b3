/*
 * Decides when to offer a survey and remembers what the player has done with it. The remote text
 * is parsed into config_, which then stays for the session, and the saved id lists tell the
 * campaign's stage: not shown, shown, or opened. ShowPanel moves it to shown and OpenQuestionnaire
 * to opened, and both save a change before they refresh the menu.
 */
#include "app/prompts/QuestionnaireManager.h"

#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/text/Languages.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/FileUtils.h"

namespace tricklet {
namespace {

constexpr std::string_view kSaveKey = "QuestionnaireSaveData";

void RefreshMenu() {
    constexpr int kRefreshSurveyEntry = 1;
    Kestrel::UIPanelManager::I().Notification("MenuPanel", kRefreshSurveyEntry);
}

}  // namespace

void QuestionnaireData::Bind(Kestrel::JsonFields& f) {
    f("id", id)("showType", showType)("switch_on", switch_on)("normalLvs", normalLvs);
    f("url", url)("url_vip", url_vip);
}

void QuestionData::Bind(Kestrel::JsonFields& f) { f("ids", ids)("showIds", showIds); }

QuestionData QuestionnaireManager::LoadData() {
    return Kestrel::FileUtils::ReadData<QuestionData>(kSaveKey).value_or(QuestionData());
}

void QuestionnaireManager::SaveData() const { Kestrel::FileUtils::SaveData(kSaveKey, questionData_); }

void QuestionnaireManager::GetOnlineParam() {
    // Init uses one of the four tries, which leaves three for ShowPanel. Once config_ is filled no
    // more are spent.
    if (config_ || attemptsLeft_ < 1) return;
    --attemptsLeft_;
    config_ = Kestrel::JsonUtils::ToObject<QuestionnaireData>(SDKManager::GetOnlineParam("Questionnaire"));
}

// These codes must match the keys of url and url_vip: LanEnum::ja is looked up as "jp", for
// example.
std::string QuestionnaireManager::LanEnumToString() {
    switch (const LanEnum language = LanguageManager::I().CurrentLan()) {
        case LanEnum::hant: return "zh";
        case LanEnum::ja: return "jp";
        case LanEnum::th: return "thai";
        case LanEnum::tr: return "tu";
        case LanEnum::tw: return "cn";
        default: return std::string(InfoOf(language).name);
    }
}

// Needs config_ to be set. url_vip replaces url as a whole, so if it lacks the player's language
// Enable answers false even where url has it.
const QuestionnaireData::Links& QuestionnaireManager::OwnLinks() const {
    return config_->url_vip && ProfitManager::I().AdVip() ? *config_->url_vip : config_->url;
}

bool QuestionnaireManager::Enable() const {
    return config_ && config_->switch_on && OwnLinks().contains(LanEnumToString());
}

bool QuestionnaireManager::MenuEnable() const {
    // The id is in showIds but not in ids: the pop-up has been shown and the page not yet opened.
    return Enable() && std::ranges::count(questionData_.showIds, config_->id) &&
           !std::ranges::count(questionData_.ids, config_->id);
}

std::optional<std::string> QuestionnaireManager::GetUrlByCurLan() const {
    if (!config_) return {};
    for (const QuestionnaireData::Links* links : {&OwnLinks(), &config_->url}) {
        if (const auto found = links->find(LanEnumToString()); found != links->end()) return found->second;
    }
    return {};
}

bool QuestionnaireManager::ShowPanel(int level, Callback<> closed) {
    GetOnlineParam();
    // Enable comes first because it also makes sure that config_ is set.
    if (!Enable() || std::ranges::count(questionData_.ids, config_->id)) return false;
    if (LeavesPlayerOut(config_->showType) || !std::ranges::count(config_->normalLvs, level)) return false;

    // The id is listed once, but the pop-up may return: with normalLvs 5 and 12, a player who
    // ignores it after 5 is asked again after 12.
    if (!std::ranges::count(questionData_.showIds, config_->id)) {
        questionData_.showIds.push_back(config_->id);
        SaveData();
    }
    RefreshMenu();
    Kestrel::UIPanelManager::I().ShowPanel("QuestionnairePanel", {std::move(closed)});
    return true;
}

void QuestionnaireManager::OpenQuestionnaire() {
    if (config_ && !std::ranges::count(questionData_.ids, config_->id)) {
        questionData_.ids.push_back(config_->id);
        SaveData();
    }
    RefreshMenu();
}

}  // namespace tricklet
