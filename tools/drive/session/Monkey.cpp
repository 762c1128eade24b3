/*
 * Picks random gestures and plays them through Hand. Fiddle chooses between one finger, several
 * fingers and the phone itself, and PointIn supplies the places to touch, preferring nodes that a
 * finger would really hit. Choices are drawn from Roll, so adding, removing or reordering a call
 * changes what a given seed does from there on.
 */
#include "drive/session/Monkey.h"

#include "drive/session/Screens.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace tricklet::Drive {
namespace {

// Each has length 1, the tilted one too (0.36 + 0.64), so turning between them changes the
// direction of gravity and not its strength.
constexpr Vec3 kPoses[] = {{0, 0, -1}, {0, 0, 1},  {0, -1, 0},      {0, 1, 0},
                           {1, 0, 0},  {-1, 0, 0}, {0, 0.6f, -0.8f}};
// Awkward input: a negative number, a blank, a number too large for 64 bits, a character outside
// ASCII, and markup with format placeholders.
constexpr std::string_view kTexts[] = {"0", "7", "-1", " ", "99999999999999999999", "abc", "猫", "<b>{0}%s"};

void CollectHittable(const Node& node, std::vector<const Node*>& found) {
    if (!node.IsActive()) return;
    if (node.IsHittable()) found.push_back(&node);
    for (const auto& child : node.ChildList()) CollectHittable(*child, found);
}

}  // namespace

float Monkey::Between(float from, float to) {
    constexpr int kGrades = 10'000;
    // The upper end is not reached: from 0 to 1 the largest result is 0.9999.
    return Lerp(from, to, static_cast<float>(Roll(kGrades)) / kGrades);
}

// Braces evaluate from left to right, so the roll for x comes before the one for y.
Vec2 Monkey::AnyPoint() { return Scene::I().ScreenSize() * Vec2{Between(0, 1), Between(0, 1)}; }

std::vector<Vec2> Monkey::Targets(const Node& playground) const {
    std::vector<const Node*> nodes;
    CollectHittable(playground, nodes);
    std::vector<Vec2> points;
    for (const Node* node : nodes) {
        const Vec2 point = Screens::CentreOf(*node);
        // A node whose centre is covered by another is left out, as the touch would go to the one
        // in front.
        if (Screens::IsOnScreen(point) && Screens::FrontHit(point).Get() == node) points.push_back(point);
    }
    return points;
}

Vec2 Monkey::PointIn(Ref<Node> playground) {
    // Three times in four a target is sought; otherwise, or when there is none, any point on the
    // screen is tried.
    if (playground && Roll(4) > 0) {
        const std::vector<Vec2> targets = Targets(*playground);
        if (!targets.empty()) return targets[Roll(static_cast<int>(targets.size()))];
    }
    const Vec2 point = AnyPoint();
    const Ref<Node> hit = Screens::FrontHit(point);
    // A button outside the playground is avoided by going to the middle of the screen instead.
    const bool strays = hit && hit->GetInParents<Button>() && !hit->IsUnder(playground);
    return strays ? Scene::I().ScreenSize() / 2 : point;
}

void Monkey::TapSomething() { hand_.Tap(PointIn(&Scene::I().Canvas())); }

void Monkey::Fiddle(Ref<Node> playground) {
    // Seven in ten use one finger, one in ten several, and two in ten the phone.
    const int kind = Roll(10);
    if (kind < 7) return UseFingers(playground);
    if (kind < 8) return UseSeveralFingers(playground);
    UsePhone();
}

void Monkey::UseFingers(Ref<Node> playground) {
    // Both points are drawn even if the gesture needs just one.
    const Vec2 point = PointIn(playground), other = PointIn(playground);
    const int kind = Roll(10);
    if (kind < 4) return hand_.Tap(point);
    if (kind < 8) return hand_.Drag(point, other, Between(0.02f, 0.4f));
    if (kind < 9) return hand_.Hold(point, Between(0.2f, 1.5f));
    const Vec2 span = Vec2{Hand::kRubWidth, 0}.Rotated(Between(0, 360));
    hand_.Rub(point, 2 + Roll(8), span);
}

void Monkey::UseSeveralFingers(Ref<Node> playground) {
    std::vector<int> fingers{1, 2};
    if (Roll(2) == 0) fingers.push_back(3);
    for (const int finger : fingers) {
        // Landing a finger steps the game, which may quit, and Down would then throw.
        if (!session_.HasQuit()) hand_.Down(finger, PointIn(playground));
    }
    // They lift in any order, and those that stay go on moving.
    while (!fingers.empty() && !session_.HasQuit()) {
        const auto finger = fingers.begin() + Roll(static_cast<int>(fingers.size()));
        // An even chance to move or lift; the loop runs until no finger is left or the game quits.
        if (Roll(2) == 0) {
            hand_.Move(*finger, AnyPoint(), 0.1f);
        } else {
            hand_.Up(*finger);
            fingers.erase(finger);
        }
    }
}

void Monkey::UsePhone() {
    switch (Roll(7)) {
        case 0: return hand_.Turn(kPoses[Roll(std::size(kPoses))]);
        case 1: return hand_.Shake();
        case 2: return hand_.Shake(Hand::kJolt, Hand::kJoltSeconds);
        case 3: return hand_.PressVolume(Roll(2) == 0 ? Host::VolumeKey::Up : Host::VolumeKey::Down);
        case 4: return hand_.SetCharging(!session_.phone.charging);
        case 5: return hand_.Type(std::string(kTexts[Roll(std::size(kTexts))]));
        default: return session_.Wait(Between(0, 1));
    }
}

}  // namespace tricklet::Drive
