#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/motion/Ease.h"

namespace tricklet {

class Curve;

enum class Loop { Restart, Yoyo, Incremental };
enum class PathShape { Straight, CatmullRom };

/// A handle to a running tween or sequence; dropping it stops nothing, and every operation is safe on
/// an empty or finished one. A tween reads its start value when it first moves, eases out-quad unless
/// told otherwise, and ends with its owner or its target. Its callbacks end with it.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease);
    Tween SetEase(const Curve& curve);
    Tween SetDelay(float seconds);
    /// A negative number of passes is for ever.
    Tween SetLoops(int passes, Loop loop = Loop::Restart);
    Tween LoopForever(Loop loop = Loop::Restart);
    /// The end value counts from the start value.
    Tween SetRelative();

    Tween OnComplete(std::function<void()> callback);
    /// After each pass of a loop.
    Tween OnStepComplete(std::function<void()> callback);
    Tween OnUpdate(std::function<void()> callback);
    /// As a path reaches each waypoint, with its index.
    Tween OnWaypoint(std::function<void(int)> callback);

    // Sequences, which take over the tweens that they are given.

    Tween Append(Tween tween);
    /// Starts together with the last one appended.
    Tween Join(Tween tween);
    Tween Insert(float atSeconds, Tween tween);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(std::function<void()> callback);
    Tween InsertCallback(float atSeconds, std::function<void()> callback);

    /// Stops where it is, and calls nothing.
    void Kill();
    /// Jumps to the end, with the callbacks. What has no end is killed.
    void Complete();
    void SetPaused(bool paused);
    bool IsActive() const;

    struct State;

private:
    friend class Tweener;
    std::weak_ptr<State> state_;
};

struct Shake {
    /// Shakes per second.
    int vibrato = 10;
    /// Degrees by which a shake may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Makes tweens of one node; see `Object::Animate`.
class NodeTweens {
public:
    NodeTweens(Ref<Object> owner, Ref<Node> target) : owner_(owner), target_(target) {}

    /// World positions.
    Tween Move(Vec2 to, float seconds);
    Tween MoveX(float to, float seconds);
    Tween MoveY(float to, float seconds);
    Tween MoveLocal(Vec2 to, float seconds);
    Tween MoveLocalX(float to, float seconds);
    Tween MoveLocalY(float to, float seconds);
    Tween MoveAnchored(Vec2 to, float seconds);
    Tween MoveAnchoredX(float to, float seconds);
    Tween MoveAnchoredY(float to, float seconds);
    /// From where it stands through the waypoints, at an even speed before easing.
    Tween Path(std::vector<Vec2> waypoints, float seconds, PathShape shape = PathShape::Straight);
    Tween LocalPath(std::vector<Vec2> waypoints, float seconds, PathShape shape = PathShape::Straight);

    Tween Scale(Vec2 to, float seconds);
    Tween Scale(float to, float seconds) { return Scale({to, to}, seconds); }
    /// To `scale` and back, for ever, `seconds` each way: what calls for a tap.
    Tween Pulse(float scale, float seconds) { return Scale(scale, seconds).LoopForever(Loop::Yoyo); }
    Tween Resize(Vec2 to, float seconds);
    /// The shorter way round.
    Tween Rotate(float toDegrees, float seconds);
    /// By any angle, full turns included.
    Tween Spin(float byDegrees, float seconds);

    /// The colour and the alpha of the node's own `Graphic`.
    Tween Tint(Color to, float seconds);
    Tween Fade(float toAlpha, float seconds);
    /// The opacity of the node with everything below it.
    Tween FadeAll(float toOpacity, float seconds);
    Tween Fill(float toAmount, float seconds);

    /// These end where they began.
    Tween ShakePosition(Vec2 strength, float seconds, Shake shake = {});
    Tween ShakeScale(float strength, float seconds, Shake shake = {});
    Tween ShakeRotation(float degrees, float seconds, Shake shake = {});
    Tween PunchPosition(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    Tween PunchScale(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(float degrees, float seconds, int vibrato = 10, float elasticity = 1);

    /// Kills every tween of this node, whoever started it.
    void Kill();

private:
    Ref<Object> owner_;
    Ref<Node> target_;
};

}  // namespace tricklet
