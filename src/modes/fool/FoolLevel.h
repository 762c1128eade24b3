#pragma once

#include <functional>
#include <vector>

#include "modes/template/play/BaseLevel.h"

namespace tricklet::Fool {

/// A prank on Bruno. Unless a level says otherwise, whatever answers fingers follows them.
class FoolLevel : public Modes::BaseLevel {
public:
    void Bind(Fields& f) override { f("lv_1_anger", lv_1_anger); }

protected:
    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override { Drag(obj, gesture); }

    /// Shows the child of that name and hides the others.
    static void ShowOnly(Ref<Node> owner, std::string_view look);
    /// Whether this one movement is longer than `units` along either axis.
    bool IsFasterThan(const Gesture& gesture, float units) const;
    /// Ends a prank: after `delay` Bruno grumbles and changes from the look "h1" to "h2"; at `end`, the tick.
    void Grumble(Ref<Node> man, float delay, float end);

    /// Knocks `tool` twice on Bruno: it goes to `spot` in 0.3 s, turning to `down` degrees on the way, and
    /// `pause` seconds later sounds `knock`, lifts to `up`, comes down, sounds `knock` again and lifts.
    /// Append how he takes it to the answer.
    Tween KnockTwice(Ref<Node> tool, Vec2 spot, float down, float up, float pause, const Sound& knock);
    /// One rock to either side and back, in four steps. Give it its passes with `SetLoops`.
    Tween Wobble(Ref<Node> obj, float degrees, float stepSeconds);
    /// Waits, acts, and so on until it is killed.
    Tween Every(float seconds, std::function<void()> action);
    /// Lets the pictures under `music` float up, one after another, from its child "start" to where
    /// they stand. Kill the answer to stop them.
    std::vector<Tween> ShowMusicAnimation(Ref<Node> music);

    /// The grumble that ends most pranks.
    Sound lv_1_anger = Sound::Load("Assets/Fool/Sounds/grumble");
};

}  // namespace tricklet::Fool
