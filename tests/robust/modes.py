"""Every mode of the game, as the robustness tests play it: the first level of each in its play order, opened
and won as a player wins it, and what the store then holds."""

# For the modes with a list of their own, the list again after the win.
LIST_AFTER_WIN = "wait 1.5\ntap @exitBtn\nexpect visible @card1\n"
# A stock of hearts that reads as none is filled up with a video first, as the player would.
HEARTS_FILLED = ("tap @okBtn\nuntil $canClickTarget\nif visible @add\n    tap @add\n    until visible @videoBtn\n"
                 "    tap @videoBtn\n    until $canClickTarget\nend\n")


def opened_and_won(level, then=""):
    return f"open {level}\nsolve\nexpect won\n{then}"


VISITS = {
    "storm": opened_and_won("storm/4", LIST_AFTER_WIN),
    "mom": opened_and_won("mom/1", LIST_AFTER_WIN),
    "fool": opened_and_won("fool/3", LIST_AFTER_WIN),
    "detective": "open detective/18\n" + HEARTS_FILLED + opened_and_won("detective/18"),
    "spotwise": opened_and_won("spotwise/Level_1", "expect panel SWWinPanel\n"),
    "cards": opened_and_won("cards/butterfly"),
    "xmas": opened_and_won("xmas/242"),
    "xmas2020": opened_and_won("xmas2020/xms_2_1"),
    "springFestival": opened_and_won("springFestival/sf_1"),
    "game99": opened_and_won("game99/276"),
    "health": opened_and_won("health/261"),
    "fleeOut": opened_and_won("fleeOut/326"),
}
# What each visit leaves in the store: the first level of the mode won.
SAVED = {
    "storm": "vm_storm_cur_level 1",
    "mom": "vm_mom_cur_level 1",
    "fool": "vm_fool_cur_level 1",
    "detective": "vm_del_cur_level 1",
    "spotwise": 'SW_UnlockLevels "1"',
    "xmas": 'XmasUnlockLevels "1"',
    "xmas2020": 'Xmas2020UnlockLevels "1"',
    "springFestival": 'SpringFestivalUnlockLevels "1"',
    "game99": 'Game99UnlockLevels "1"',
    "health": 'HealthUnlockLevels "1"',
    "fleeOut": 'FleeOutUnlockLevels "1"',
}


def every_mode_played(modes=VISITS):
    return "".join(VISITS[mode] for mode in modes)


def every_mode_saved(modes=SAVED):
    return "".join(f"expect store {SAVED[mode]}\n" for mode in modes if mode in SAVED)


# Back to a screen of the home screen's tabs, from wherever the game is.
HOME = """repeat 6
    if panel MainPanel or panel ThemeListPanel or panel LevelPanel
    else
        if panel HBExitPanel
            tap HBExitPanel$exitBtn
        else
            if visible @cancelBtn and visible @okBtn
                tap @okBtn
            else
                key back
            end
        end
        wait 0.5
    end
end
expect panel MainPanel or panel ThemeListPanel or panel LevelPanel
"""
# A day of the card game dealt to its end, card by card; or the day already won.
DEAL = """until panel HerdBehaviorPanel within 8
until visible HerdBehaviorPanel$completedCon or HerdBehaviorPanel$nextCard
if hidden HerdBehaviorPanel$completedCon
    while HerdBehaviorPanel$curLevel == 0
        until HerdBehaviorPanel$nextCard or HerdBehaviorPanel$curLevel == 1
        if HerdBehaviorPanel$curLevel == 0
            tap HerdBehaviorPanel$nextCard
        end
    end
    until no-panel HBLoadingPanel and HerdBehaviorPanel$gameStatus == 1
    while not panel HBResultPanel
        until HerdBehaviorPanel$nextCard or panel HBResultPanel
        if not panel HBResultPanel
            tap HerdBehaviorPanel$nextCard
        end
    end
    expect HBResultPanel$winFlag
    tap HBResultPanel$winCloseBtn
end
until visible HerdBehaviorPanel$completedCon
"""
# What the home screen needs to offer every mode: the main game played far enough, and videos watched.
EVERY_MODE_OPEN = "store CurrentLevel 151\nstore TallestCompletedLevel 150\nstore IncentiveCountKey 5\n"


def from_theme_list(item):
    """Scrolls the theme list to a mode's card, and taps it."""
    return (f"{HOME}tap MainPanel$themeBtn\nuntil panel ThemeListPanel\nwait 1\n"
            f"while ThemeListPanel@{item}.y < 300\n    drag 540,700 540,1100\n    wait 1\nend\n"
            f"while ThemeListPanel@{item}.y > 1600\n    drag 540,1100 540,700\n    wait 1\nend\n"
            f"tap ThemeListPanel@{item}\n")


# The reward of a mode finished, if it is still waiting.
REWARD_TAKEN = "wait 1\nif panel ThemeRewardPanel\n    tap ThemeRewardPanel$_GetOkBtn\n    wait 1\nend\n"


def own_list(mode, first):
    return (from_theme_list(f"{mode}/go") + REWARD_TAKEN + "expect visible @card1\ntap @card1\n"
            f"expect level {mode}/{first}\nsolve\nexpect won\nwait 1.5\ndismiss\ntap @exitBtn\nexpect visible @card1\n")


def themed_list(mode, first):
    # The grid opens at the level reached.
    return (from_theme_list(f"{mode}/go") + "wait 1\nif panel ThemeGuidePanel\n    tap ThemeGuidePanel$_GetOkBtn\nend\n"
            f"until panel ThemeLevelPanel within 5\n{REWARD_TAKEN}"
            "while ThemeLevelPanel$ScrollRect@1.y > 1600\n    drag 540,1100 540,700\n    wait 1\nend\n"
            f"tap ThemeLevelPanel$ScrollRect@1\n{REWARD_TAKEN}expect level {mode}/{first}\nsolve\nexpect won\n")


# Each mode as the player comes to it, from the home screen, and its first level won.
ROUTES = {
    "storm": own_list("storm", "4"),
    "mom": own_list("mom", "1"),
    "fool": own_list("fool", "3"),
    "detective": HOME + "tap MainPanel$detectiveBtn\nwait 1\nif panel DetectiveGuidePanel\n"
                 "    tap DetectiveGuidePanel@ok\nend\ntap @card1\nexpect level detective/18\n" + HEARTS_FILLED
                 + "tap @resetBtn\nsolve\nexpect won\n",
    # The list opens at the level reached.
    "spotwise": HOME + "tap MainPanel$swBtn\nexpect panel SWLevelPanel\nwait 1\n"
                "repeat 12\n    drag 540,1500 540,600\n    wait 0.5\nend\nuntil visible SWLevelPanel$levels[0]\n"
                "tap SWLevelPanel$levels[0]\nexpect level spotwise/Level_1\nsolve\nexpect panel SWWinPanel\n",
    "cards": from_theme_list("tap/players") + DEAL,
    "xmas": themed_list("xmas", "242"),
    "xmas2020": themed_list("xmas2020", "xms_2_1"),
    "springFestival": themed_list("springFestival", "sf_1"),
    "game99": themed_list("game99", "276"),
    "health": themed_list("health", "261"),
    "fleeOut": themed_list("fleeOut", "326"),
}
