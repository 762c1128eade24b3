#pragma once

#include <memory>

#include "modes/template/module/AudioManager.h"
#include "modes/template/module/GlobalManager.h"
#include "modes/template/module/LoadUtil.h"
#include "modes/template/module/PrefsData.h"
#include "modes/template/text/LangTextManager.h"

namespace tricklet::Modes {

class GameMain;

/// One themed mode, with everything that it has once. It lasts as long as the game, while its screens
/// come and go. docs/modes.md says how to add one.
class Module {
public:
    explicit Module(ModeConfig modeConfig);
    virtual ~Module() = default;

    static Module& Install(std::unique_ptr<Module> module);
    /// The installed mode of that `ModeConfig::type`. Throws when there is none.
    static Module& Named(std::string_view type);
    /// The play screen of whichever mode has one open.
    static Ref<GameMain> OpenPlayScreen();

    /// Puts the screen on which this level is played under `parent`, and answers whether it could.
    /// By default that is `GameMain`.
    virtual void OpenGame(Ref<Node> parent, const HomeItemBean& level, Callback<bool> done);
    /// The name of a level's picture in `PathConstant::ListAtlas`, for a list that shows pictures.
    virtual std::string GetHomeItemImgName(int resIndex) const { return std::to_string(resIndex); }

    /// How much of the mode is solved, from 0 to 1.
    float Progress() const;

    const ModeConfig config;
    const PathConstant paths{config.folder};
    BuildConfig build{config};
    PrefsData prefs{config.FLAG};
    GlobalManager link{config, build};
    LangTextManager texts{paths, build};
    LoadUtil loader;
    AudioManager audio;

    /// None while the home list shows.
    Ref<GameMain> playScreen;
    /// A tick (true) or a cross has appeared.
    Signal<bool> markShown;
};

}  // namespace tricklet::Modes
