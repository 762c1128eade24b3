#include "app/services/SDKManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Won by the phone's volume-down key, which the host forwards as "--": `initObj` give way to `winObj` at
/// once, and the win follows the tick by half a second. A tap on any piece is a cross, cued as "tapped NAME"
/// for the scene to answer. The key listener lives as long as the level.
class Level_253_pop : public Puzzle {
    static constexpr float kWinDelay = 0.5f;

    std::vector<Ref<Node>> initObj, winObj;

    void Bind(Fields& f) override { f("initObj", initObj)("winObj", winObj); }
    void Start() override { SDKManager::RegisterLevelToolsEvent({this, &Level_253_pop::SoundKeyListern}); }
    void Init() override {
        Puzzle::Init();
        Activate(initObj);
        Deactivate(winObj);
    }
    void SoundKeyListern(const std::string& key) {
        if (win || mask || key != "--") return;
        Deactivate(initObj);
        Activate(winObj);
        Solve(content, kWinDelay);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || win || mask) return;
        Cue("tapped " + cell->GetNode().Name());
        Fail(cell);
    }
};
TRICKLET_COMPONENT(Level_253_pop);

}  // namespace tricklet
