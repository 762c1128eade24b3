#include "app/services/SDKManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Won by the phone's volume-down key, which the host forwards as "--": `sObj` goes, and the tick follows.
/// A tap on any piece is a cross. The key listener lives as long as the level.
class Level_253 : public Puzzle {
    Ref<Node> sObj;

    void Bind(Fields& f) override { f("sObj", sObj); }
    void Start() override { SDKManager::RegisterLevelToolsEvent({this, &Level_253::SoundKeyListern}); }
    void Init() override {
        Puzzle::Init();
        sObj->SetActive(true);
    }
    void SoundKeyListern(const std::string& key) {
        if (win || mask || key != "--") return;
        sObj->SetActive(false);
        Solve(content);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
};
TRICKLET_COMPONENT(Level_253);

}  // namespace tricklet
