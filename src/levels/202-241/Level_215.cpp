#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The figure `ctrlTran` walks from `oriPos` to `targetPos` in `time` seconds, which wins. Meanwhile the
/// cold shows the next of the ice stages `iceObjs` every `time` / 6 seconds, and the third freezes the
/// figure: a cross, and the walk starts over. While a finger holds the sun `resultSun` the cold stops; the
/// stages already shown stay. The pieces `cellTrans`, named by their index, glide home when let go. Cues
/// "sunHeld" when a finger takes the sun and "sunLetGo" when it lets go.
class Level_215 : public Puzzle {
    enum Face { kWalking, kFrozen };
    static constexpr int kFreezingStage = 3;
    static constexpr float kHomeSeconds = 0.3f;

    Ref<OperateCell> resultSun;
    std::vector<Ref<Node>> iceObjs, faces, cellTrans;
    Ref<Node> oriPos, targetPos, ctrlTran;
    float time = 3;

    int iceIndex = 0;
    bool run = false, ice = false;
    float timmer = 0, speed = 0, timeCold = 0;

    void Bind(Fields& f) override {
        f("resultSun", resultSun)("iceObjs", iceObjs)("faces", faces)("cellTrans", cellTrans);
        f("oriPos", oriPos)("targetPos", targetPos)("ctrlTran", ctrlTran)("time", time);
        f.State("iceIndex", iceIndex).State("ice", ice).State("run", run);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        timmer = 0;
        iceIndex = 0;
        PutHome(cellTrans);
        Deactivate(iceObjs);
        speed = (targetPos->Position().x - oriPos->Position().x) / time;
        ctrlTran->SetPosition(oriPos->Position());
        run = ice = true;
        timeCold = time * 0.5f / kFreezingStage;
        ActivateOnly(faces, kWalking);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!run) return;
        ctrlTran->SetPosition(ctrlTran->Position() + Vec2{speed * Time::kStep, 0});
        if (ctrlTran->Position().x >= targetPos->Position().x) {
            run = ice = false;
            Solve(content);
            return;
        }
        if (!ice) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        timmer = 0;
        if (iceIndex < std::ssize(iceObjs)) iceObjs[static_cast<std::size_t>(iceIndex)]->SetActive(true);
        if (++iceIndex < kFreezingStage) return;
        mask = true;
        run = ice = false;
        ActivateOnly(faces, kFrozen);
        FailAndRestart(content);
    }
    void OnDrag() override {
        if (target != resultSun) return;
        if (ice) Cue("sunHeld");
        ice = false;
    }
    void OnRelease() override {
        if (target == resultSun && !ice) Cue("sunLetGo");
        ice = true;
        if (IndexInName(target, cellTrans.size())) SendHome(target, kHomeSeconds);
    }
};
TRICKLET_COMPONENT(Level_215);

}  // namespace tricklet
