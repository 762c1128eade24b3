/*
 * Holds the reported finger back while the mouse rubs or moves briskly, then lets it jump to the
 * mouse in one stride.
 */
#include "platform/phone/RubAssist.h"

#include <utility>

namespace tricklet {
namespace {

constexpr float kStride = 52, kShortestStroke = 100;
/// Screen pixels in one step along one axis: a swipe, not a hand placing a piece.
constexpr float kBriskStep = 20;
constexpr int kMostStepsGathered = 5, kRubStepsAfterTurn = 30;

}  // namespace

bool RubAssist::Stroke::TurnsAt(float position) {
    const float length = to - from;
    // Standing still or a stroke without length gives zero, which is no turn. From 100 to 220 and
    // then 210, a stroke of 120 ends and a new one starts at 220.
    const bool turns = (position - to) * length < 0;
    if (turns) from = to;
    to = position;
    return turns && std::abs(length) >= kShortestStroke;
}

Vec2 RubAssist::Follow(Vec2 mouse) {
    const bool turnedX = x_.TurnsAt(mouse.x), turnedY = y_.TurnsAt(mouse.y);
    rubStepsLeft_ = turnedX || turnedY ? kRubStepsAfterTurn : std::max(0, rubStepsLeft_ - 1);
    const Vec2 step = mouse - std::exchange(mouse_, mouse);
    const bool brisk = std::max(std::abs(step.x), std::abs(step.y)) >= kBriskStep;

    const Vec2 gathered = mouse - reported_;
    const bool isStride = std::max(std::abs(gathered.x), std::abs(gathered.y)) >= kStride;
    // Steps of 15 during a rub are held at 15, 30 and 45, then reported as one jump of 60.
    if ((rubStepsLeft_ == 0 && !brisk) || isStride || ++stepsGathered_ >= kMostStepsGathered) {
        reported_ = mouse;
        stepsGathered_ = 0;
    }
    return reported_;
}

}  // namespace tricklet
