// The steps that a player or the device can take.

#include "drive/script/Player.h"
#include "drive/script/Values.h"
#include "drive/session/Screens.h"

namespace tricklet::Drive {
namespace {

/// Pixels from the middle to each finger: wide enough to turn well, yet on the piece.
float TwistRadius(const Place& place) {
    constexpr float kLeast = 20, kMost = 100;
    if (!place.node) return kMost;
    const Vec2 size = place.node->Size() * place.node->WorldScale();
    // A third of the shorter side: 240 by 150 gives 50, while 30 by 90 would give 10 and is raised
    // to 20. The sizes are made positive first, because a mirrored node has a negative scale.
    return std::clamp(std::min(std::abs(size.x), std::abs(size.y)) / 3, kLeast, kMost);
}

Key NextKey(Words& words) {
    using enum Key;
    return words.Choice<Key>({{"back", Back},
                              {"enter", Enter},
                              {"backspace", Backspace},
                              {"left", Left},
                              {"right", Right},
                              {"up", Up},
                              {"down", Down}});
}

bool NextSwitch(Words& words) { return words.Choice<bool>({{"on", true}, {"off", false}}); }

}  // namespace

Place Player::Aim(std::string_view word) {
    session_.RequireRunning();
    // Only a word that names something waits; a bare point such as `540,960` is used at once. The
    // outcome of the wait is not looked at: if things never settle, Place::Aim still decides
    // whether the place can be reached.
    if (word.find_first_of("$@") != word.npos) session_.WaitUntil(Screens::IsSettled);
    const Place place = Place::Aim(word, units_);
    if (session_.Setup().printLog) {
        fmt::print(stderr, "    {} is at {}, where a finger hits {}\n", word, AsText(place.point),
                   AsText(Ref<Object>(Screens::FrontHit(place.point))));
    }
    return place;
}

Vec3 Player::NextVector(Words& words) {
    // Braces evaluate from left to right, which keeps x, y and z in the order written. The
    // arguments of a plain function call have no such order.
    return {NextNumber(words, "x"), NextNumber(words, "y"), NextNumber(words, "z")};
}

bool Player::UseFingers(std::string_view verb, Words& words) {
    // Call this last in a step: it takes any word that is left for the time, and falls back to the
    // default only when none is.
    const auto seconds = [&] { return words.IsEmpty() ? Hand::kDragSeconds : NextNumber(words, "the time"); };
    if (verb == "tap") {
        const std::string_view place = words.Next("the place");
        // The count is read once, but the place is looked up for each tap, so a node that moves or
        // goes away after a tap is noticed.
        for (int left = words.IsEmpty() ? 1 : NextInt(words, "the number of taps"); left > 0; --left) {
            hand_.Tap(Aim(place).point);
        }
    } else if (verb == "keys") {
        const std::string_view pad = words.Next("the pad"), answer = words.Next("the answer");
        // As written, for the sake of leading zeros.
        for (const char key : ToNumber(answer) ? std::string(answer) : AsText(Evaluate(answer))) {
            // With the pad `$pad` and the key 7 this aims at `$pad@7`, the node called "7"
            // somewhere below the pad.
            hand_.Tap(Aim(fmt::format("{}@{}", pad, key)).point);
        }
    } else if (verb == "hold") {
        const Vec2 point = NextPoint(words);
        hand_.Hold(point, NextNumber(words, "the time"));
    } else if (verb == "drag") {
        const Vec2 from = NextPoint(words), to = NextPoint(words);
        hand_.Drag(from, to, seconds());
    } else if (verb == "rub") {
        const Vec2 centre = NextPoint(words);
        const int strokes = NextInt(words, "the number of strokes");
        const Vec2 way = words.Take("vertical") ? Vec2{0, 1} : Vec2{1, 0};
        // Horizontal is the default, so the word changes nothing; it is taken only so that the
        // next check sees the width or nothing.
        words.Take("horizontal");
        hand_.Rub(centre, strokes,
                  way * (words.IsEmpty() ? Hand::kRubWidth : NextNumber(words, "the width")));
    } else if (verb == "pinch") {
        const Vec2 centre = NextPoint(words);
        // Read into a variable first, since two reads within one call could happen in either order
        // and swap the distances. Unlike places, distances are passed on as written, whatever the
        // units.
        const float from = NextNumber(words, "the first distance");
        hand_.Pinch(centre, from, NextNumber(words, "the last distance"));
    } else if (verb == "twist") {
        const Place place = Aim(words.Next("the place"));
        hand_.Twist(place.point, TwistRadius(place), NextNumber(words, "the angle"));
    } else if (verb == "down") {
        // The finger comes before the place in the step, so it is read in a statement of its own;
        // `move` does the same.
        const int finger = NextInt(words, "the finger");
        hand_.Down(finger, NextPoint(words));
    } else if (verb == "move") {
        const int finger = NextInt(words, "the finger");
        const Vec2 to = NextPoint(words);
        hand_.Move(finger, to, seconds());
    } else if (verb == "follow") {
        const int finger = NextInt(words, "the finger");
        const std::string_view place = words.Next("the place");
        // Looks the place up at each call, so the finger keeps to a moving node. It uses
        // Place::Aim and not the member Aim, which would wait for the scene to settle and log a
        // line each time. It still throws if the node is hidden on the way. The lambda refers to
        // locals of this block, so it must not outlive the call.
        hand_.Follow(
            finger, [&] { return Place::Aim(place, units_).point; }, seconds());
    } else if (verb == "up") {
        hand_.Up(NextInt(words, "the finger"));
    } else {
        return false;
    }
    return true;
}

bool Player::UsePhone(std::string_view verb, Words& words) {
    if (verb == "gravity") {
        hand_.Turn(NextVector(words));
    } else if (verb == "shake") {
        const int times = NextInt(words, "the number of shakes");
        // Either no force is given or all three parts are. It is read once and used for each
        // shake; a count of zero or less shakes nothing.
        const Vec3 force = words.IsEmpty() ? Hand::kShake : NextVector(words);
        for (int shake = 0; shake < times; ++shake) hand_.Shake(force);
    } else if (verb == "jolt") {
        hand_.Shake(Hand::kJolt, words.IsEmpty() ? Hand::kJoltSeconds : NextNumber(words, "the time"));
    } else if (verb == "key") {
        // The volume keys go to the hand by a call of their own and are not in NextKey's list, so
        // they are tried before it.
        if (words.Take("volume-up")) {
            hand_.PressVolume(Host::VolumeKey::Up);
        } else if (words.Take("volume-down")) {
            hand_.PressVolume(Host::VolumeKey::Down);
        } else {
            hand_.Press(NextKey(words));
        }
    } else if (verb == "hold-key" || verb == "release-key") {
        hand_.SetHeld(NextKey(words), verb == "hold-key");
    } else if (verb == "charger") {
        hand_.SetCharging(NextSwitch(words));
    } else if (verb == "focus") {
        // This step goes straight to Input and not through the hand, so it checks by itself that
        // the game runs, and takes a step afterwards.
        session_.RequireRunning();
        Input::I().SetFocus(NextSwitch(words));
        session_.Step();
    } else if (verb == "type") {
        hand_.Type(Unquote(words.Rest("the text")));
    } else if (verb == "type-value") {
        // `type` takes the rest of the line as it is written, blanks included; this one evaluates
        // a single word and types the result as AsText spells it.
        hand_.Type(AsText(Evaluate(words.Next("the value"))));
    } else if (verb == "push") {
        const std::int32_t key = ParseHostKey(words.Next("the key"));
        // `push 0x10 state 2 "done"` pushes key 16 with state 2 and the text done. The state is 0
        // and the text empty when they are left out. The state must be taken first, because the
        // text takes all that remains.
        const int state = words.Take("state") ? NextInt(words, "the state") : 0;
        session_.HostMachine().Push(key, state, words.IsEmpty() ? "" : Unquote(words.Rest("the text")));
        session_.Step(2);
    } else {
        return false;
    }
    return true;
}

}  // namespace tricklet::Drive
