#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Insects crawl about and run from a touch. A finger that rests on an empty spot gathers them, and if it
/// stays, `resultCell` gives itself away and can be caught from then on.
class Level_44_pop : public Puzzle {
    /// The insects take the same ways at every play.
    static constexpr int kSeed = 5;
    /// Those after these go round the other way.
    static constexpr std::size_t kForwardBugs = 2;
    static constexpr Ease kDash = Ease::OutCubic;

    enum Look { kResting, kReady, kCaught };

    struct Bug {
        Ref<Node> node;
        /// In its parent's units.
        std::vector<Vec2> crawl, run;
        /// Its place by the finger, in pixels.
        Vec2 fromFinger;
    };

    Ref<OperateCell> resultCell;
    std::vector<Ref<Node>> bugTrans;
    /// The shape of a lap, and each insect's place by the finger, both measured from the first insect.
    std::vector<Ref<Node>> pathTrans, bugWinTrans;
    /// The answer's pictures, by `Look`.
    std::vector<Ref<Node>> resultBugs;
    /// Seconds: back to the lap, one lap, running away.
    float resetTime = 0, durTimeIdle = 0, durTimeRun = 0;
    /// The sizes of a lap and of the way it runs.
    float idleRate = 1, runRate = 1;
    /// Seconds of a hold: until they come, while they come, and until the answer shows.
    float timeCold = 1, winSP = 0, winTime = 0;

    bool canWin = false;
    /// The last touch went down on no insect.
    bool fly = true;
    bool gathered_ = false;
    HoldTimer hold_;
    std::vector<Bug> bugs_;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("bugTrans", bugTrans)("pathTrans", pathTrans)("bugWinTrans", bugWinTrans);
        f("resultBugs", resultBugs)("resetTime", resetTime)("durTimeIdle", durTimeIdle)("durTimeRun",
                                                                                        durTimeRun);
        f("idleRate", idleRate)("runRate", runRate)("winSP", winSP)("winTime", winTime);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        fly = true;
        if (bugs_.empty()) PlanWays();
        ShowLook(kResting);
        for (const Bug& bug : bugs_) {
            bug.node->SetLocalPosition(bug.crawl.front());
            Crawl(bug);
        }
    }
    void OnPress() override {
        fly = !target;
        if (canWin && target == resultCell) {
            Animate(resultCell).Kill();
            ShowLook(kCaught);
            Solve(target, 0.5f);
            return;
        }
        for (const Bug& bug : bugs_) {
            if (bug.node == target) RunAway(bug);
        }
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || !fly) return;
        if (Input::I().IsPointerHeld()) {
            const float held = hold_.Step();
            if (held >= timeCold && !std::exchange(gathered_, true)) Gather();
            if (held >= timeCold + winSP + winTime && !std::exchange(canWin, true)) ShowLook(kReady);
        } else if (hold_.Elapsed() > 0) {
            hold_.Reset();
            gathered_ = false;
            for (const Bug& bug : bugs_) Return(bug);
        }
    }

    void PlanWays() {
        Random::Seed(kSeed);
        const Ref<Node> first = bugTrans.at(0);
        for (std::size_t i = 0; i < bugTrans.size(); ++i) {
            std::vector<Ref<Node>> lap = pathTrans;
            std::ranges::rotate(lap, lap.begin() + Random::Index(lap));
            if (i >= kForwardBugs) std::ranges::reverse(lap);

            Bug bug{bugTrans[i], {}, {}, bugWinTrans.at(i)->Position() - first->Position()};
            for (const Ref<Node>& point : lap) {
                const Vec2 step = point->LocalPosition() - first->LocalPosition();
                bug.crawl.push_back(bug.node->LocalPosition() + step * idleRate);
                bug.run.push_back(bug.node->LocalPosition() + step * runRate);
            }
            bug.crawl.push_back(bug.crawl.at(0));
            bugs_.push_back(std::move(bug));
        }
    }
    /// Ends whatever the insect was doing.
    NodeTweens Redirect(const Bug& bug) {
        Animate(bug.node).Kill();
        return Animate(bug.node);
    }
    void Crawl(const Bug& bug) {
        Redirect(bug)
            .LocalPath(bug.crawl, durTimeIdle, PathShape::CatmullRom)
            .SetEase(Ease::Linear)
            .LoopForever();
    }
    void RunAway(const Bug& bug) {
        Tween run = Redirect(bug).LocalPath(bug.run, durTimeRun, PathShape::CatmullRom);
        run.SetEase(Ease::Linear).OnComplete([this, &bug] { Return(bug); });
    }
    void Return(const Bug& bug) {
        Redirect(bug).MoveLocal(bug.crawl.front(), resetTime).SetEase(kDash).OnComplete([this, &bug] {
            Crawl(bug);
        });
    }
    void Gather() {
        for (const Bug& bug : bugs_)
            Redirect(bug).Move(Input::I().Pointer() + bug.fromFinger, winSP).SetEase(kDash);
    }
    void ShowLook(Look look) { ActivateOnly(resultBugs, look); }
};
TRICKLET_COMPONENT(Level_44_pop);

}  // namespace tricklet
