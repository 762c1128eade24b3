/*
 * Makes the tweens that change a node's position, scale, size, rotation, opacity, colour or fill.
 * Each method pairs a Property, which reads and writes one value, with a Maker, which fills in a
 * Tween::State and hands it to the Tweener. The work is in two stages: the state's begin function
 * reads the start value and returns a writer, and the writer sets the property for a given
 * progress. Start values and the relative flag are therefore taken when begin runs, not when the
 * method is called.
 */
#include "engine/Random.h"
#include "engine/draw/Image.h"
#include "engine/motion/Route.h"
#include "engine/motion/Tweener.h"

namespace tricklet {
namespace {

using State = Tween::State;

/// Something about a node that can be read and written.
template <class T>
struct Property {
    T (*get)(const Node&);
    void (*set)(Node&, T);
};

// Wraps a getter and setter of Node in plain function pointers, so that the properties can be
// constants and serve as template arguments of kAxis.
template <class T, T (Node::*Get)() const, void (Node::*Set)(T)>
constexpr Property<T> kOfNode{[](const Node& node) { return (node.*Get)(); },
                              [](Node& node, T value) { (node.*Set)(value); }};

constexpr auto kPosition = kOfNode<Vec2, &Node::Position, &Node::SetPosition>;
constexpr auto kLocal = kOfNode<Vec2, &Node::LocalPosition, &Node::SetLocalPosition>;
constexpr auto kAnchored = kOfNode<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>;
constexpr auto kScale = kOfNode<Vec2, &Node::Scale, &Node::SetScale>;
constexpr auto kSize = kOfNode<Vec2, &Node::Size, &Node::SetSize>;
constexpr auto kRotation = kOfNode<float, &Node::Rotation, &Node::SetRotation>;
constexpr auto kOpacity = kOfNode<float, &Node::Opacity, &Node::SetOpacity>;

/// One coordinate of a property, leaving the other to whoever else moves it.
template <const Property<Vec2>& Whole, float Vec2::*Axis>
constexpr Property<float> kAxis{[](const Node& node) { return Whole.get(node).*Axis; },
                                [](Node& node, float value) {
                                    // Read anew at each write. A pair kept from the start would
                                    // undo what another tween has done to the other coordinate in
                                    // the meantime.
                                    Vec2 whole = Whole.get(node);
                                    whole.*Axis = value;
                                    Whole.set(node, whole);
                                }};

// The getters call this from a tween's begin function, so a node without the component is reported
// there and not where Tint, Fade or Fill is called.
template <class T>
T& Needed(const Node& node) {
    T* component = node.GetRaw<T>();
    if (!component) throw Error("{} lacks the picture or text that a tween is to change", node.Path());
    return *component;
}

constexpr Property<Color> kColor{[](const Node& node) { return Needed<Graphic>(node).GetColor(); },
                                 [](Node& node, Color color) { Needed<Graphic>(node).SetColor(color); }};
constexpr Property<float> kAlpha{[](const Node& node) { return Needed<Graphic>(node).GetColor().a; },
                                 [](Node& node, float alpha) { Needed<Graphic>(node).SetAlpha(alpha); }};
constexpr Property<float> kFill{[](const Node& node) { return Needed<Image>(node).FillAmount(); },
                                [](Node& node, float amount) { Needed<Image>(node).SetFillAmount(amount); }};

/// Hits both ends exactly, since levels compare positions and scales for equality.
template <class T>
T Between(T from, T to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// The offsets at which a shake turns round. The last is zero.
std::vector<Vec2> ShakeOffsets(float seconds, Shake shake, float angle) {
    // At least 2, so that there is one real offset before the final zero. A vibrato of 10 over 0.5
    // seconds gives 5: with fadeOut, four offsets of length 1, 0.8, 0.6 and 0.4, then zero.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    std::vector<Vec2> offsets;
    for (int i = 0; i + 1 < count; ++i) {
        const float reach = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(Vec2{reach, 0}.Rotated(angle));
        // Turns to the opposite side, give or take the randomness. With a randomness of 0 the
        // shake stays on one line.
        angle += 180 + Random::Float(-shake.randomness, shake.randomness);
    }
    offsets.emplace_back();
    return offsets;
}

/// The same for a punch of size 1.
std::vector<float> PunchOffsets(float seconds, int vibrato, float elasticity) {
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<float> offsets;
    for (int i = 0; i < count; ++i) {
        // With a count of 5 and an elasticity of 0.5 the offsets are 1, -0.4, 0.6, -0.2 and 0. An
        // elasticity of 0 keeps the punch from swinging past the rest value.
        const float reach = i + 1 < count ? 1 - static_cast<float>(i) / static_cast<float>(count) : 0;
        offsets.push_back(i % 2 == 0 ? reach : -reach * Clamp01(elasticity));
    }
    return offsets;
}

/// Makes the tweens of one owner and one node.
struct Maker {
    Ref<Object> owner;
    Ref<Node> node;
    float seconds;

    // The common end of all the tweens made here. A negative duration counts as 0, and the target
    // is stored because Kill finds tweens by it.
    Tween Add(Ease ease, std::function<State::Writer(State&)> begin) const {
        const auto state = std::make_shared<State>();
        state->owner = owner;
        state->target = node;
        state->seconds = std::max(seconds, 0.f);
        state->ease = Curve(ease);
        state->begin = std::move(begin);
        return Tweener::I().Add(state);
    }

    template <class T>
    Tween To(Property<T> property, T to) const {
        // The functions outlive this Maker, which is a temporary, so they hold copies of the node
        // and the property.
        return Add(Ease::OutQuad, [node = node, property, to](const State& tween) {
            // The flag is looked up here and not in To, so that SetRelative can still be chained
            // to the result, as Spin does. From 30, a target of 50 ends at 50, or at 80 when
            // relative.
            const T from = property.get(*node), end = tween.relative ? from + to : to;
            return [=](float progress) { property.set(*node, Between(from, end, progress)); };
        });
    }

    Tween Along(Property<Vec2> property, std::vector<Vec2> waypoints, PathShape shape) const {
        return Add(Ease::OutQuad,
                   [node = node, property, waypoints = std::move(waypoints), shape](State& tween) {
                       // A relative route starts at zero, and the start value is added back at
                       // each write. From (100, 0), a waypoint of (50, 0) then lies at (150, 0);
                       // otherwise it lies at (50, 0) itself.
                       const Vec2 origin = tween.relative ? property.get(*node) : Vec2{};
                       const Route route(property.get(*node) - origin, waypoints, shape);
                       // Known only now, since the route depends on where the node starts.
                       tween.waypoints = route.WaypointFractions();
                       return [=](float progress) { property.set(*node, origin + route.At(progress)); };
                   });
    }

    /// Swings from the start value through each offset from it.
    template <class T, class Offset, class Scaling>
    Tween Swing(Property<T> property, const std::vector<Offset>& offsets, Scaling scaled) const {
        // The leading zero makes the first swing start from the rest value. Both kinds of offsets
        // have at least two entries, so there are three stops or more.
        std::vector<T> stops{T{}};
        for (const Offset& offset : offsets) stops.push_back(scaled(offset));
        return Add(Ease::Linear, [node = node, property, stops](const State&) {
            // The rest value is read once, and each write is that value plus an offset. Anything
            // else that changes the property during the swing is overwritten.
            return [=, rest = property.get(*node)](float progress) {
                // Each swing gets an equal share of the time. With 6 stops, a progress of 0.5
                // gives place 2.5: halfway in time from stop 2 to stop 3, which OutQuad turns into
                // 0.75 of the way.
                const float place = Clamp01(progress) * static_cast<float>(stops.size() - 1);
                // At progress 1 the place is the last stop, which has none after it. The limit
                // picks the last swing instead, with t at 1, so the property ends on the rest
                // value.
                const auto i = std::min(static_cast<std::size_t>(place), stops.size() - 2);
                const float t = Eased(Ease::OutQuad, place - static_cast<float>(i));
                property.set(*node, rest + Between(stops[i], stops[i + 1], t));
            };
        });
    }

    template <class T>
    Tween Punch(Property<T> property, T punch, int vibrato, float elasticity) const {
        // Swing uses this function only while it builds the stops, before it returns, so it may
        // capture by reference. The same goes for the functions given to Jolt below.
        return Swing(property, PunchOffsets(seconds, vibrato, elasticity),
                     [&](float k) { return punch * k; });
    }

    template <class T, class Scaling>
    Tween Jolt(Property<T> property, Shake shake, float firstAngle, Scaling scaled) const {
        return Swing(property, ShakeOffsets(seconds, shake, firstAngle), scaled);
    }
};

}  // namespace

Tween NodeTweens::Move(Vec2 to, float seconds) { return Maker{owner_, target_, seconds}.To(kPosition, to); }

Tween NodeTweens::MoveX(float to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAxis<kPosition, &Vec2::x>, to);
}

Tween NodeTweens::MoveY(float to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAxis<kPosition, &Vec2::y>, to);
}

Tween NodeTweens::MoveLocal(Vec2 to, float seconds) { return Maker{owner_, target_, seconds}.To(kLocal, to); }

Tween NodeTweens::MoveLocalX(float to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAxis<kLocal, &Vec2::x>, to);
}

Tween NodeTweens::MoveLocalY(float to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAxis<kLocal, &Vec2::y>, to);
}

Tween NodeTweens::MoveAnchored(Vec2 to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAnchored, to);
}

Tween NodeTweens::MoveAnchoredX(float to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAxis<kAnchored, &Vec2::x>, to);
}

Tween NodeTweens::MoveAnchoredY(float to, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAxis<kAnchored, &Vec2::y>, to);
}

Tween NodeTweens::Path(std::vector<Vec2> waypoints, float seconds, PathShape shape) {
    return Maker{owner_, target_, seconds}.Along(kPosition, std::move(waypoints), shape);
}

Tween NodeTweens::LocalPath(std::vector<Vec2> waypoints, float seconds, PathShape shape) {
    return Maker{owner_, target_, seconds}.Along(kLocal, std::move(waypoints), shape);
}

Tween NodeTweens::Scale(Vec2 to, float seconds) { return Maker{owner_, target_, seconds}.To(kScale, to); }

Tween NodeTweens::Resize(Vec2 to, float seconds) { return Maker{owner_, target_, seconds}.To(kSize, to); }

Tween NodeTweens::Rotate(float toDegrees, float seconds) {
    return Maker{owner_, target_, seconds}.Add(
        Ease::OutQuad, [node = target_, toDegrees](const State& tween) {
            const float start = node->Rotation();
            const float end = tween.relative ? start + toDegrees : toDegrees;
            // Takes the shorter way round by shifting the start by whole turns. From 350 to 10 the
            // remainder is 20, so the tween runs from -10 to 10 and finishes on exactly the angle
            // asked for. A relative turn is not shortened.
            const float from = tween.relative ? start : end - std::remainder(end - start, 360.f);
            return [=](float progress) { node->SetRotation(Between(from, end, progress)); };
        });
}

// Being relative, it keeps whole turns: 720 goes round twice, where Rotate would take the shorter
// way to the same angle.
Tween NodeTweens::Spin(float byDegrees, float seconds) {
    return Maker{owner_, target_, seconds}.To(kRotation, byDegrees).SetRelative();
}

Tween NodeTweens::Tint(Color to, float seconds) { return Maker{owner_, target_, seconds}.To(kColor, to); }

// Changes the alpha of the node's Graphic and throws without one. FadeAll changes the node's own
// opacity and needs none.
Tween NodeTweens::Fade(float toAlpha, float seconds) {
    return Maker{owner_, target_, seconds}.To(kAlpha, toAlpha);
}

Tween NodeTweens::FadeAll(float toOpacity, float seconds) {
    return Maker{owner_, target_, seconds}.To(kOpacity, toOpacity);
}

Tween NodeTweens::Fill(float toAmount, float seconds) {
    return Maker{owner_, target_, seconds}.To(kFill, toAmount);
}

// The first direction is random, so that repeated shakes do not all set off the same way.
Tween NodeTweens::ShakePosition(Vec2 strength, float seconds, Shake shake) {
    return Maker{owner_, target_, seconds}.Jolt(kAnchored, shake, Random::Float(0, 360),
                                                [&](Vec2 offset) { return offset * strength; });
}

// The two coordinates of the offset go to the two scales, so width and height change by different
// amounts.
Tween NodeTweens::ShakeScale(float strength, float seconds, Shake shake) {
    return Maker{owner_, target_, seconds}.Jolt(kScale, shake, Random::Float(0, 360),
                                                [&](Vec2 offset) { return offset * strength; });
}

// Only the x of each offset is used. Starting at angle 0 makes the first swing the full number of
// degrees; later ones shrink as the randomness turns them away from the axis. With 20 degrees, a
// reach of 0.8 and a deviation of 60, the swing is -8.
Tween NodeTweens::ShakeRotation(float degrees, float seconds, Shake shake) {
    return Maker{owner_, target_, seconds}.Jolt(kRotation, shake, 0,
                                                [&](Vec2 offset) { return offset.x * degrees; });
}

Tween NodeTweens::PunchPosition(Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Maker{owner_, target_, seconds}.Punch(kAnchored, punch, vibrato, elasticity);
}

Tween NodeTweens::PunchScale(Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Maker{owner_, target_, seconds}.Punch(kScale, punch, vibrato, elasticity);
}

// Swings first in the direction of the sign of degrees, then back past the rest angle as far as
// elasticity allows.
Tween NodeTweens::PunchRotation(float degrees, float seconds, int vibrato, float elasticity) {
    return Maker{owner_, target_, seconds}.Punch(kRotation, degrees, vibrato, elasticity);
}

// Goes by the target and not the owner, so it also ends tweens that other owners have started on
// this node. The target is tested first, since the node of a tween may be gone.
void NodeTweens::Kill() {
    Tweener::I().KillIf(
        [this](const State& tween) { return tween.target && tween.target->Id() == target_.Id(); });
}

}  // namespace tricklet
