/*
 * Fades a toast in and out with routines that set its alpha from curves, one step at a time.
 * BeginAnimation places the cell and starts the show routine, which waits and then runs the hide
 * routine; that one makes the end call.
 */
#include "app/ui/MessageCell.h"

#include "engine/Time.h"

namespace tricklet {
namespace {

// A duration of 0 gives the curve's end instead of a division by zero.
float Fraction(float elapsed, float duration) { return duration > 0 ? elapsed / duration : 1; }

}  // namespace

TRICKLET_COMPONENT(MessageCell);

void MessageCell::Bind(Fields& f) {
    f("thisRect", thisRect)("thisImg", thisImg)("messageText", messageText)("off", off);
    f("colorCurve", colorCurve)("colorHideCurve", colorHideCurve)("posCurve", posCurve);
}

void MessageCell::UpdateValue(const std::string& text) {
    messageText->SetText(text);
    // With off at 70, a text 100 high asks for 170; a cell already 200 high stays so.
    thisRect->SetHeight(std::max(thisRect->Size().y, messageText->PreferredSize().y + off));
}

void MessageCell::BeginAnimation(Vec2 startPos, EndCall call, float showTime, float displayTime,
                                 float hideTime) {
    SetPosition(startPos);
    StartRoutine(PlayShowAnimation(std::move(call), showTime, displayTime, hideTime));
}

void MessageCell::BeginHideAnimation(EndCall call, float time) {
    StartRoutine(PlayHideAnimation(std::move(call), time));
}

Routine MessageCell::PlayShowAnimation(EndCall call, float showTime, float displayTime, float hideTime) {
    for (float t = 0; t <= showTime; t += Time::kStep) {
        SetAlpha(colorCurve.Evaluate(Fraction(t, showTime)));
        co_yield NextStep{};
    }
    // The steps need not land on showTime exactly, so the final alpha is set here.
    SetAlpha(1);
    co_yield Seconds{displayTime};
    Routine hide = PlayHideAnimation(call, hideTime);
    // The hide routine makes the end call, so it must not be made here again.
    co_yield hide;
}

Routine MessageCell::PlayHideAnimation(EndCall call, float time) {
    for (float t = 0; t <= time; t += Time::kStep) {
        SetAlpha(colorHideCurve.Evaluate(Fraction(t, time)));
        co_yield NextStep{};
    }
    SetAlpha(0);
    call(this);
}

// The start position is ignored, and the background keeps its alpha.
Routine MessageCell::PlayAnimation(Vec2, EndCall call, float time) {
    for (float t = 0; t <= time; t += Time::kStep) {
        messageText->SetAlpha(colorCurve.Evaluate(Fraction(t, time)));
        co_yield NextStep{};
    }
    messageText->SetAlpha(0);
    call(this);
}

void MessageCell::SetAlpha(float alpha) {
    messageText->SetAlpha(alpha);
    thisImg->SetAlpha(alpha);
}

}  // namespace tricklet
