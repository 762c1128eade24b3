#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "level/help/LevelHelp.h"

namespace tricklet {

/// A help picture with an exit sign in the player's language. Level/help/Exit is one.
class LevelHelp_36 : public LevelHelp {
    Ref<Text> exitText;

    void Bind(Fields& f) override { f("exitText", exitText); }
    Vec2 GetWH(int step) override {
        exitText->SetText(GameText("level_exit"));
        return LevelHelp::GetWH(step);
    }
};
TRICKLET_COMPONENT(LevelHelp_36);

}  // namespace tricklet
