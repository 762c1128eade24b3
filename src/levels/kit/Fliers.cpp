/*
 * Keeps pooled balls that grow in, fly straight and are taken back when they leave a box. `Spawn`
 * lists a ball in `inPlay_` and launches it once it has grown; `Sweep` and `WatchPasses` then look
 * only at launched, active ones. `Sweep` and `Clear` return balls to the pool and drop their
 * entries.
 */
#include "levels/kit/Fliers.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

SceneBorder SceneBorder::Of(const Ref<Node>& left, const Ref<Node>& right, const Ref<Node>& top,
                            const Ref<Node>& bottom) {
    return {SceneCamera::ToWorld(left->Position()).x, SceneCamera::ToWorld(right->Position()).x,
            SceneCamera::ToWorld(top->Position()).y, SceneCamera::ToWorld(bottom->Position()).y};
}

Vec2 SceneBorder::RandomEdgePoint() const {
    // The upper bound is excluded, so each side is as likely as the others, whatever its length.
    switch (Random::Int(0, 4)) {
        case 0: return {Random::Float(left, right), top};
        case 1: return {Random::Float(left, right), bottom};
        case 2: return {left, Random::Float(bottom, top)};
        default: return {right, Random::Float(bottom, top)};
    }
}

// The offset lasts until the caller resets it, and clamping does not change it. With an offset of
// 50 and the right border at 540, a pointer at 620 asks for 570 and gets 540; the handle moves
// again once the pointer is below 590.
void FollowWithin(const Ref<Node>& handle, Vec2 pointer, std::optional<Vec2>& offset, const Ref<Node>& left,
                  const Ref<Node>& right, const Ref<Node>& top, const Ref<Node>& bottom) {
    if (!offset) offset = pointer - handle->Position();
    Vec2 to = pointer - *offset;
    if (to.x < left->Position().x) {
        to.x = left->Position().x;
    } else if (to.x > right->Position().x) {
        to.x = right->Position().x;
    }
    if (to.y > top->Position().y) {
        to.y = top->Position().y;
    } else if (to.y < bottom->Position().y) {
        to.y = bottom->Position().y;
    }
    handle->SetPosition(to);
}

Ref<BallController> Fliers::Spawn(Object& owner, const Ref<Node>& parent, Vec2 at, Vec2 target,
                                  float growSeconds, float speed) {
    const Ref<BallController> ball = pool_.PopOne();
    if (!Has(&ball->GetNode())) inPlay_.push_back({.ball = ball});
    Node& node = ball->GetNode();
    node.SetParent(parent);
    node.SetScale(1);
    node.SetPosition(at);
    node.SetActive(true);
    ball->ResetRig();
    owner.Animate(&node).Kill();
    node.SetScale(0);
    const Vec2 way = (target - at).Normalized();
    owner.Animate(&node).Scale(1, growSeconds).OnComplete([this, ball, way, speed] {
        // `Clear` may have taken the ball back while it was growing; with no entry left, it must
        // not be launched.
        const auto flier = std::ranges::find(inPlay_, ball, &Flier::ball);
        if (flier == inPlay_.end()) return;
        flier->launched = true;
        flier->way = way;
        ball->speed = speed;
        ball->Spit(way);
    });
    return ball;
}

void Fliers::Sweep(const SceneBorder& border, const std::function<bool(const Ref<BallController>&)>& left) {
    // Entries are erased after the loop, because erasing inside it would invalidate the iteration.
    // For the same reason `left` must not spawn or clear.
    std::vector<Ref<BallController>> gone;
    for (const Flier& flier : inPlay_) {
        if (!flier.launched || !flier.ball->GetNode().IsActive() || !border.Outside(flier.ball->Position())) {
            continue;
        }
        gone.push_back(flier.ball);
        PutBack(flier.ball);
        if (!left(flier.ball)) break;
    }
    for (const Ref<BallController>& ball : gone)
        std::erase_if(inPlay_, [&](const Flier& f) { return f.ball == ball; });
}

void Fliers::WatchPasses(Vec2 target, float within, const std::function<void()>& cue) {
    for (Flier& flier : inPlay_) {
        if (!flier.launched || flier.passed || !flier.ball->GetNode().IsActive()) continue;
        const Vec2 ahead = target - flier.ball->Position();
        // A positive dot product means the target is still ahead. For a ball at (3, 1) flying
        // along (1, 0) past a target at (2, 0), it is -1, so the ball has passed, at a distance of
        // about 1.41. Each flight is judged once, near or not.
        if (ahead.x * flier.way.x + ahead.y * flier.way.y > 0) continue;
        flier.passed = true;
        if (ahead.Length() <= within) cue();
    }
}

void Fliers::Clear() {
    for (const Flier& flier : inPlay_) PutBack(flier.ball);
    inPlay_.clear();
}

bool Fliers::Has(const Ref<Node>& node) const {
    return std::ranges::any_of(inPlay_, [&](const Flier& f) { return &f.ball->GetNode() == node.Get(); });
}

// Leaves `inPlay_` alone, since both callers are looping over it; they remove the entry
// themselves.
void Fliers::PutBack(const Ref<BallController>& ball) {
    ball->ResetRig();
    ball->SetActive(false);
    pool_.PushOne(ball);
}

}  // namespace tricklet
