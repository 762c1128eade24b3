#pragma once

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
    };
};

}  // namespace tricklet
