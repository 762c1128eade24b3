#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `result` to and fro without lifting the finger: its first stroke and every turn count, and
/// `limitNum` of them in one touch win. Then `faceImg` changes and the two `trails` take turns. Another
/// piece of `cellTrans` let go glides home with a cross.
///
/// The pieces of `cellTrans` are named by their index.
class Level_195_ : public Puzzle {
    static constexpr float kTrailSeconds = 0.5f;
    enum Picture { kBefore, kAfter };

    Ref<OperateCell> result;
    int limitNum = 5;
    std::vector<Ref<Node>> trails, cellTrans;
    Ref<Image> faceImg;
    std::vector<Sprite> sprites;

    /// Strokes still wanted in this touch.
    int index = 0;
    int trailState = 0;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("result", result)("limitNum", limitNum)("trails", trails)("faceImg", faceImg)("sprites", sprites);
        f("cellTrans", cellTrans);
        f.State("index", index);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        trailState = 0;
        index = limitNum;
        PutHome(cellTrans);
        faceImg->SetSprite(sprites.at(kBefore));
        ActivateOnly(trails, trailState);
        timmer = 0;
    }

    void OnErasure() override {
        if (win || mask || !target || target != result) return;
        if (--index > 0) return;
        faceImg->SetSprite(sprites.at(kAfter));
        Solve({}, 1);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        index = limitNum;
        if (target && target != result && IndexInName(target->GetNode(), cellTrans.size()))
            Reject(target, 0.5f);
    }
    /// After the win, under the lock, the trails go on taking turns.
    void Update() override {
        LevelBase::Update();
        if (!win) return;
        timmer += Time::kStep;
        if (timmer <= kTrailSeconds) return;
        timmer = 0;
        trailState = 1 - trailState;
        ActivateOnly(trails, trailState);
    }
};
TRICKLET_COMPONENT(Level_195_);

}  // namespace tricklet
