/*
 * Runs a timed show that the player has to break up. OnUpdate acts at two-second intervals, from
 * alternating sides, and calls Peek until canWin is set, which OnDrop does when manCell is let go
 * beyond either side anchor. The next turn then calls ComeIn, which sets deerPear to end the turns
 * and makes resultCell available for dragging to the frame.
 */
#include "engine/motion/ClipPlayer.h"
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// The reindeer peeks in from either side, and shies away from the photographer's flash. Drag him off the
/// scene and it comes in.
class Level_xms_2_10 : public Level_xms_2_base {
    static constexpr std::string_view manShoot = "shejian", manIdle = "idle";
    static constexpr std::string_view deerRun = "run", deerDown = "dunxia", deerIdle = "zuozhe";
    /// Seconds between peeks, and how far beyond a side's anchor the reindeer waits.
    static constexpr float timeCold = 2, kWings = 200;

    Ref<OperateCell> manCell, treeCell;
    Ref<ClipPlayer> manSpine, deerSpine;
    Ref<Node> deerImgTran, Lan, Ran, centerAn;
    HoldTimer timmer;
    /// Of the next peek: 1 is the right and -1 the left.
    float curSide = 1;
    bool deerPear = false;
    Tween entrance;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("manCell", manCell)("manSpine", manSpine)("deerSpine", deerSpine)("deerImgTran", deerImgTran);
        f("Lan", Lan)("Ran", Ran)("centerAn", centerAn)("treeCell", treeCell);
    }
    void Start() override { InitLimitCells({manCell}); }
    void Init() override {
        Level_xms_2_base::Init();
        deerPear = false;
        curSide = Random::Float(0, 1) > 0.5f ? 1 : -1;
        Deactivate({resultCell, deerImgTran});
        manSpine->PlayLoop(manIdle);
    }
    void OnUpdate() override {
        Level_xms_2_base::OnUpdate();
        // Once deerPear is set the timer isn't even stepped, so ComeIn isn't started a second
        // time.
        if (deerPear || timmer.Step() < timeCold) return;
        timmer.Reset();
        const Vec2 edge = (curSide > 0 ? Ran : Lan)->LocalPosition();
        // With the left anchor at x = -300, the reindeer waits at -300 - 200 = -500.
        const Vec2 outside = edge + Vec2{kWings * curSide, 0};
        canWin ? ComeIn(outside) : Peek(outside, edge);
        curSide = -curSide;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == treeCell) TreeRotate(treeCell, 10);
    }
    void OnCarry() override {
        // Caught on the run, it has to follow the finger.
        if (target == resultCell) entrance.Complete();
    }
    void OnDrop() override {
        const float x = target->Position().x;
        // Only x counts, so any height will do, but a drop between the anchors leaves canWin as it
        // was.
        if (target == manCell && (x < Lan->Position().x || x > Ran->Position().x)) {
            manCell->SetActive(false);
            canWin = true;
        } else if (target == resultCell && !TryFrame()) {
            // TryFrame has already refused the drop here, and the reindeer goes back to the centre
            // rather than out to the side he came from.
            Fail(resultCell);
            Glide(resultCell, centerAn->Position(), kQuickReturn);
        }
    }

    void Peek(Vec2 outside, Vec2 edge) {
        deerImgTran->SetLocalPosition(outside);
        deerImgTran->SetScale({-curSide, 1});
        deerImgTran->SetActive(true);
        // The peek lasts 0.9 seconds, well inside the two-second interval, so it is over before
        // the next turn begins.
        Sequence()
            .Append(Animate(deerImgTran).MoveLocal(edge, 0.3f))
            .AppendCallback([this, side = curSide] {
                // The side was copied into the callback because OnUpdate flips curSide as soon as
                // Peek returns, before this runs.
                manSpine->SetScale({-side, 1});
                manSpine->Play(manShoot);
            })
            .AppendInterval(0.3f)
            .Append(Animate(deerImgTran).MoveLocal(outside, 0.3f))
            .OnComplete([this] { manSpine->PlayLoop(manIdle); });
    }
    void ComeIn(Vec2 outside) {
        deerPear = true;
        resultCell->SetActive(true);
        resultCell->GetNode().SetLocalPosition(outside);
        deerSpine->SetScale({curSide, 1});
        deerSpine->PlayLoop(deerRun);
        entrance = Animate(resultCell).MoveLocal(centerAn->LocalPosition(), 1.5f).OnComplete([this] {
            // The single clip plays on arrival, and the queued loop takes over when it is done.
            deerSpine->Play(deerDown);
            deerSpine->QueueLoop(deerIdle);
        });
    }
};
TRICKLET_COMPONENT(Level_xms_2_10);

}  // namespace tricklet
