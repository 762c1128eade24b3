#pragma once

#include "modes/detective/PrefsData.h"
#include "modes/template/module/Module.h"

namespace tricklet::Detective {

class GameMain;

/// The Detective mode: its cards open the case screen, and it keeps the saves that only it has.
class DetectiveModule : public Modes::Module {
public:
    DetectiveModule();

    /// The Detective mode that `mode` is. Throws for any other.
    static DetectiveModule& Of(Modes::Module& mode);

    void OpenGame(Ref<Node> parent, const Modes::HomeItemBean& level, Callback<bool> done) override;
    std::string GetHomeItemImgName(int resIndex) const override;

    PrefsData saves{prefs};
    /// None while no case is open.
    Ref<GameMain> caseScreen;
};

/// The mode's constants, with its cases in order and those that a store leaves out.
Modes::ModeConfig Config();

}  // namespace tricklet::Detective
