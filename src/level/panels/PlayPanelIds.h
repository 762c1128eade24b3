#pragma once

#include <array>
#include <optional>

#include "framework/panels/UIPanelManager.h"

namespace tricklet {

/// What "PlayPanel" can be told through `UIPanelManager::Notification`.
struct PlayNotice {
    enum Id {
        RefreshTips = 1,
        /// [bool], or nothing to have it see for itself whether the level is covered.
        Pause = 2,
        RefreshBulb = 3,
        /// [float: the question's height]
        LayOut = 5,
        /// [bool]
        Mask = 9,
        WithdrawBubble = 10,
    };
};

/// What it can be asked through `UIPanelManager::NotificationFunc`.
struct PlayQuery {
    enum Id {
        /// A `PlayBorders`.
        Borders = 6,
        /// A `Ref<Node>` each.
        MaskImage = 7,
        QuestionAnchor = 8,
        /// Gives nothing while the counter is out of sight.
        TipsCounter = 11,
    };
};

/// The play screen's markers; see the members of `LevelBase` that take them.
struct PlayBorders {
    Ref<Node> left, right, top, bottom, underQuestion;
    std::array<Ref<Node>, 3> titleDots;
};

inline void NotifyPlayPanel(PlayNotice::Id notice, const Kestrel::Args& args = {}) {
    Kestrel::UIPanelManager::I().Notification("PlayPanel", notice, args);
}

/// None before the play screen has been shown.
template <class Answer>
std::optional<Answer> AskPlayPanel(PlayQuery::Id query) {
    return Kestrel::UIPanelManager::I().NotificationFunc("PlayPanel", query).Find<Answer>();
}

}  // namespace tricklet
