#pragma once

/// The numbers and names that the application and its modules agree on.
///
/// In the argument lists, mode is a mode's name ("detective"), flag its short form ("del") and key a
/// level's key ("lv12").
namespace tricklet::Kestrel::Kestrel_Const {

/// How a level was left.
enum FinishType : int {
    LV_FINISHTYPE_NORMAL = 1,
    LV_FINISHTYPE_EXIT = 2,
    LV_FINISHTYPE_SKIP = 4,
    LV_FINISHTYPE_FAIL = 5,
    LV_FINISHTYPE_RESTART = 6,
    LV_FINISHTYPE_TIPS = 7,  ///< Solved after a hint.
};

/// Where an interstitial is asked for.
enum AdScene : int {
    AD_SCENE_NEXT = 0,
    AD_SCENE_RESTART = 1,
    AD_SCENE_BACK_TO_LIST = 2,
    AD_SCENE_TAP_QUIT = 3,
    AD_SCENE_TAP_RESTART = 4,
};

enum MessageId : int {
    // From a module to the application, through `SendMessage`.
    GAME_ENTER = 0,         ///< {mode}
    BACKTOLIST = 1,         ///< {}, or {mode, level count, vector<int> unlocked, vector<int> skipped}
    THEME_EXIT = 2,         ///< {}
    TIPS_CHANGE = 3,        ///< {int delta}
    SHOP_OPEN = 6,          ///< {}
    DEPTH_PANEL_SHOW = 7,   ///< {flag_name, PanelLevel}
    DEPTH_PANEL_HIDE = 8,   ///< {flag_name, PanelLevel}
    DEPTH_LEVEL_ENTER = 9,  ///< {index from 0, flag, key}
    DEPTH_LEVEL_EXIT = 10,  ///< {index, flag, key, FinishType, vector<string> hints or none, level count}
    DEPTH_INCENTIVE_AD_SHOW = 11,   ///< {placement}
    DEPTH_INCENTIVE_AD_CLICK = 12,  ///< {placement}
    THEME_COMPLETED = 13,           ///< {mode}
    THEME_LEVEN_BEGIN = 14,         ///< {mode, level index}
    DETECTIVE_HEART = 17,           ///< {index, flag, key}
    LOADING_SHOW = 19,              ///< {}
    LOADING_SET_PROCESS = 20,       ///< {float from 0 to 1}
    LOADING_END = 21,               ///< {true}
    TOAST_SHOW = 25,                ///< {int type, text}
    VIBRATE = 26,                   ///< {}
    BGM_CTRL = 29,                  ///< {bool on}
    GOTO_NORMAL = 36,               ///< {}
    TIP_REPORT = 38,                ///< {level name}

    // From the application to the modules, through `SendMessage`.
    TIPS_REFRESH = 5,           ///< {int tips}
    THEME_LEVEL_ENTER = 15,     ///< {int level}
    SHOP_INVOKE = 16,           ///< {1}
    SUBMODULE_BGM_CTRL = 31,    ///< {bool on}
    SUBMODULE_SOUND_CTRL = 32,  ///< {bool on}

    // Queries, through `Invoke`.
    TIPS_GET = 4,                 ///< {} gives int
    ABTEST_GET = 18,              ///< {key} gives "A", "B" or "C"
    GET_PLATFORM = 22,            ///< {} gives text
    GET_TEXT = 33,                ///< {key} gives text
    GET_NORMAL_UNLOCK_RATE = 35,  ///< {} gives tuple<bool, int, int>
    GET_OnlineParam = 39,         ///< {key} gives text

    // Reserved.
    GET_COINS_REAL = 30,
    CASINO_AP_ADD = 34,
};

// Keys of our own analytics stream.
inline constexpr const char* PX_event_name = "event_name";
inline constexpr const char* PX_popup_window = "popup_window";
inline constexpr const char* PX_popup_id = "popup_id";
inline constexpr const char* PX_button_click = "button_click";
inline constexpr const char* PX_button_id = "button_id";
inline constexpr const char* PX_progre_step_hint = "progre_step_hint";
inline constexpr const char* PX_step_order = "step_order";

}  // namespace tricklet::Kestrel::Kestrel_Const
