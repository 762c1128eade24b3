#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace tricklet {

/// One answer of a `Reaction`. What is left out stays as it is. A plain value is the "sprite". It stands out
/// here because clang will not make an optional of a class with member initialisers inside its own class.
struct ReactionChange {
    std::optional<Sprite> sprite;
    /// What appears pops up.
    std::optional<bool> active;
    /// A move, in the parent's units.
    std::optional<Vec2> by;
    std::optional<Vec2> scale;
    std::optional<float> rotation, opacity;
    /// Degrees of a wobble that ends where it began.
    float wobble = 0;
    float seconds = 0.4f, delay = 0;
    /// How a change of scale runs: by default it springs, "Linear" grows steadily (a charge filling up).
    Ease grow = Ease::OutBack;
    Sound sound;
    /// An answer under "on" that passes after a moment, as the cross's answers do.
    bool passing = false;

    void Bind(Fields& f);
};

/// Lets scenery answer the player with no code in the level:
///
///     "Reaction": {"wrong": "cast/milo-shrug-puzzled.svg", "solved": {"by": [0, 400], "seconds": 1}}
///
/// Every level cues "solved" with the tick, "wrong" with a cross, and "blamed" on and below the node that
/// the cross lands on; these two pass after a moment. A level may `Cue` names of its own, which stand
/// under "on": `"Reaction": {"on": {"opened": "./open.svg"}}`. Those last unless they say `"passing": true`.
class Reaction : public Component {
public:
    static void CueBelow(Node& top, std::string_view cue);

    /// Undoes everything at once.
    void Reset();

    void Bind(Fields& f) override;

private:
    using Change = ReactionChange;

    /// How the node was before it changed, as far as it changed.
    struct Before {
        std::optional<Sprite> sprite;
        std::optional<bool> active;
        std::optional<Vec2> position, scale;
        std::optional<float> rotation, opacity;
    };

    void Play(const Change& change, bool passing);
    void Apply(const Change& change, bool passing);
    void Restore(Before& before);
    void EndPassing();

    std::optional<Change> solved_, wrong_, blamed_;
    std::map<std::string, Change> on_;
    Before beforeLasting_, beforePassing_;
    /// Owns the tweens of passing changes, so that those can be stopped by themselves.
    Object passing_;
    /// The latest tween of each kind, which a later change of the same kind stops, so that a long change that
    /// is answered by a short one (a glow growing while held, then let go) cannot take over again when the
    /// short one ends.
    Tween move_, grow_, fade_, spin_, wobble_;
};

}  // namespace tricklet
