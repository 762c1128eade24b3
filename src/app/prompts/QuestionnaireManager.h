#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/prompts/Audience.h"
#include "engine/Callback.h"
#include "engine/Shared.h"

namespace tricklet {

/// A survey campaign: the remote parameter "Questionnaire".
struct QuestionnaireData {
    /// By the codes of `QuestionnaireManager::LanEnumToString`.
    using Links = std::map<std::string, std::string>;

    std::string id;
    Audience showType = Audience::Unstated;
    bool switch_on = false;
    /// The levels after which the pop-up may appear.
    std::vector<int> normalLvs;
    Links url;
    /// For players who have watched a rewarded video.
    std::optional<Links> url_vip;

    void Bind(Kestrel::JsonFields& f);
};

/// The campaigns whose page the player has opened, and those whose pop-up has been shown.
struct QuestionData {
    std::vector<std::string> ids, showIds;

    void Bind(Kestrel::JsonFields& f);
};

/// Invites the player to a survey after certain levels, and then from the menu, until they have opened it.
class QuestionnaireManager {
public:
    static QuestionnaireManager& I() { return Shared<QuestionnaireManager>(); }

    void Init() { GetOnlineParam(); }
    /// A campaign is on and has a page in the player's language.
    bool Enable() const;
    /// Whether the menu shows its survey entry.
    bool MenuEnable() const;
    /// After a solved level. When the pop-up is due, shows it and answers true; `closed` runs once it has
    /// gone.
    bool ShowPanel(int level, Callback<> closed = {});

    /// The survey's code for the current language.
    static std::string LanEnumToString();
    std::optional<std::string> GetUrlByCurLan() const;
    /// Ends the campaign for this player.
    void OpenQuestionnaire();

private:
    static QuestionData LoadData();
    void SaveData() const;
    void GetOnlineParam();
    /// The links for this kind of player.
    const QuestionnaireData::Links& OwnLinks() const;

    QuestionData questionData_ = LoadData();
    std::optional<QuestionnaireData> config_;
    /// Remote parameters can arrive late, so the first few solved levels look again.
    int attemptsLeft_ = 4;
};

}  // namespace tricklet
