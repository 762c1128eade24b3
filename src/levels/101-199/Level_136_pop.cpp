#include <fmt/format.h>

#include "app/services/SDKManager.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Won only by pressing the phone's volume-up key `shakeLimit` times, which the host forwards as "++". A
/// piece dropped on `manResult` changes only his look; every numbered piece that is let go gets a cross and
/// goes back to its place in `cellTrans`. Cues "louder" with each press that counts, and "louder1",
/// "louder2" and on, which say how many have.
class Level_136_pop : public Puzzle {
    enum Look { kWaiting, kGiven, kWon };
    static constexpr float kReturnSeconds = 0.5f, kWinDelay = 0.5f;

    Ref<OperateCell> manResult;
    /// In the order of `Look`.
    std::vector<Ref<Node>> manObjs;
    std::vector<Ref<Node>> cellTrans;
    int shakeLimit = 0;

    int tempShake = 0, index = 0;

    void Bind(Fields& f) override {
        f("manResult", manResult)("manObjs", manObjs)("cellTrans", cellTrans)("shakeLimit", shakeLimit);
        f.State("tempShake", tempShake);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        SDKManager::RegisterLevelToolsEvent({this, &Level_136_pop::ListernNative});
    }
    void Init() override {
        Puzzle::Init();
        tempShake = shakeLimit;
        PutHome(cellTrans);
        ActivateOnly(manObjs, kWaiting);
    }
    void OnRelease() override {
        if (win || mask || !target) return;
        if (PieceUnder(target) == manResult) ActivateOnly(manObjs, kGiven);
        // A piece that is no number stays where it was let go.
        const std::optional<int> number = ParseNumber(target->Name());
        if (!number) return;
        index = *number;
        Fail(target);
        SendHome(target, kReturnSeconds);
    }

    void ListernNative(const std::string& text) {
        if (win || mask || text != "++") return;
        Cue("louder");
        --tempShake;
        Cue(fmt::format("louder{}", shakeLimit - tempShake));
        if (tempShake > 0) return;
        LevelBase::SharkDevice();
        ActivateOnly(manObjs, kWon);
        Solve(content, kWinDelay);
    }
};
TRICKLET_COMPONENT(Level_136_pop);

}  // namespace tricklet
