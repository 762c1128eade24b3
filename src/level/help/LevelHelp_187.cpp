#include "level/help/LevelHelp.h"

namespace tricklet {

/// A help picture of the level's title. Of its two spellings it shows "No.", as the play screen does.
/// Level/help/FullStop is one.
class LevelHelp_187 : public LevelHelp {
    Ref<Node> norNo, norLv;

    void Bind(Fields& f) override { f("norNo", norNo)("norLv", norLv); }
    Vec2 GetWH(int step) override {
        norNo->SetActive(true);
        norLv->SetActive(false);
        return LevelHelp::GetWH(step);
    }
};
TRICKLET_COMPONENT(LevelHelp_187);

}  // namespace tricklet
