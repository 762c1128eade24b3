#include "levels/kit/Puzzle.h"

namespace tricklet {

/// No two loads weigh the same, so the scales only balance with both pans empty.
class Level_50 : public Puzzle {
    enum class Tilt { Left, Right, Level };

    static constexpr float kTiltDegrees = 30, kTiltSeconds = 1, kSettleSeconds = 0.3f;
    /// How much of a thing's height lifts the one that stands on it.
    static constexpr float kStackShare = 0.8f;

    /// The pans, which ride on the beam, and the spot on each where its load stands.
    Ref<OperateCell> anL, anR;
    Ref<Node> LCon, RCon;
    /// The beam, and the parent of whatever is on neither pan.
    Ref<Node> balanceTran, animaTran;
    /// `car` outweighs all the rest together, and `egg` all but `car`. `otherAnis` includes `egg`.
    Ref<Node> car, egg;
    std::vector<Ref<Node>> otherAnis;
    /// The places on the ground for `car`, the lightest thing and `egg`.
    std::vector<Ref<Node>> anchors;
    /// Each pan's load, from the bottom up.
    std::vector<Ref<Node>> balandLeft, balandRight;
    Tilt state = Tilt::Left;
    Tween tweener;

    void Bind(Fields& f) override {
        f("anL", anL)("anR", anR)("LCon", LCon)("RCon", RCon)("balanceTran", balanceTran)("animaTran",
                                                                                          animaTran);
        f("car", car)("egg", egg)("otherAnis", otherAnis)("anchors", anchors);
        f.State("balandLeft", balandLeft);
        f.State("balandRight", balandRight);
        f.State("state", state);
    }
    void Init() override {
        Puzzle::Init();
        balandLeft = {car};
        balandRight = otherAnis;
        balandRight.erase(balandRight.begin() + Random::Index(otherAnis));
        SettleAll(0);
        UpdateBalance(Tilt::Left);
    }
    void OnPress() override {
        if (!IsThing(target)) return;
        Animate(target).Kill();
        target->GetNode().SetParent(animaTran);
        target->GetNode().BringToFront();
    }
    void OnRelease() override {
        if (!IsThing(target)) return;
        const Ref<Node> thing = target;
        const Ref<OperateCell> pan = PanAt(thing->Position());
        Load(balandLeft, thing, pan == anL);
        Load(balandRight, thing, pan == anR);
        SettleAll(kSettleSeconds);
        UpdateBalance(Weigh());
    }

    bool IsThing(Ref<Node> node) const { return node == car || Nodes(otherAnis).Contains(node); }

    /// Looks past the things that are in the way.
    Ref<OperateCell> PanAt(Vec2 point) {
        for (int depth = 0;; ++depth) {
            const Ref<OperateCell> piece = UiHitted(point, depth);
            if (!IsThing(piece)) return piece;
        }
    }

    static void Load(std::vector<Ref<Node>>& load, Ref<Node> thing, bool on) {
        if (!on) std::erase(load, thing);
        if (on && !Nodes(load).Contains(thing)) load.push_back(thing);
    }

    Tilt Weigh() const {
        for (const Ref<Node>& heavy : {car, egg}) {
            if (Nodes(balandLeft).Contains(heavy)) return Tilt::Left;
            if (Nodes(balandRight).Contains(heavy)) return Tilt::Right;
        }
        if (balandLeft.size() == balandRight.size()) return balandLeft.empty() ? Tilt::Level : state;
        return balandLeft.size() > balandRight.size() ? Tilt::Left : Tilt::Right;
    }

    void UpdateBalance(Tilt tilt) {
        state = tilt;
        const float degrees = tilt == Tilt::Left ? kTiltDegrees : tilt == Tilt::Right ? -kTiltDegrees : 0;
        tweener.Kill();
        tweener = Animate(balanceTran).Rotate(degrees, kTiltSeconds).SetEase(Ease::OutBack).OnUpdate([this] {
            for (const Ref<OperateCell>& pan : {anL, anR})
                pan->GetNode().SetRotation(-balanceTran->Rotation());
        });
        if (tilt != Tilt::Level) return;
        Decide();
        tweener.OnComplete([this] { Solve({}, 1); });
    }

    void SettleAll(float seconds) {
        Settle(car, seconds);
        for (const Ref<Node>& thing : otherAnis) Settle(thing, seconds);
    }

    /// Takes a thing to its place in a pan's pile, or on the ground.
    void Settle(Ref<Node> thing, float seconds) {
        const bool left = Nodes(balandLeft).Contains(thing), right = Nodes(balandRight).Contains(thing);
        const Vec2 place = left    ? PlaceInPile(balandLeft, thing)
                           : right ? PlaceInPile(balandRight, thing)
                                   : PlaceOnGround(thing);
        thing->SetParent(left ? LCon : right ? RCon : animaTran);
        Animate(thing).Kill();
        seconds > 0 ? void(Animate(thing).MoveLocal(place, seconds)) : thing->SetLocalPosition(place);
    }

    static Vec2 PlaceInPile(const std::vector<Ref<Node>>& pile, Ref<Node> thing) {
        float floor = 0;
        for (auto below = pile.begin(); *below != thing; ++below) floor += (*below)->Size().y * kStackShare;
        return {0, floor + thing->Size().y / 2};
    }

    Vec2 PlaceOnGround(Ref<Node> thing) const {
        return anchors.at(thing == car ? 0 : thing == egg ? 2 : 1)->LocalPosition();
    }
};
TRICKLET_COMPONENT(Level_50);

}  // namespace tricklet
