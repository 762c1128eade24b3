/*
 * Feeds up to three optional number pads into one judgement: their OK signals end in the same
 * lambda, which hands the number to `OnAnswer` unless `mask` is set. `Init` does the shared reset
 * before it clears the pads.
 */
#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

void NumberPuzzle::Bind(Fields& f) {
    f.Optional("operateNum", operateNum)
        .Optional("numInput", numInput)
        .Optional("myInputField", myInputField);
    f("WinResult", WinResult)("initNum", initNum);
}

void NumberPuzzle::Start() {
    const auto answer = [this](std::optional<int> number, bool typed) {
        // Set before `OnAnswer` runs, because `Typed` and `FailClearingText` read it from there.
        typed_ = typed;
        if (!mask) OnAnswer(number);
    };
    const auto counted = [answer](int number) { answer(number, false); };
    const auto typed = [answer](const std::string& text) { answer(ParseNumber(text), true); };
    if (operateNum) operateNum->OkCallBack.Connect(this, counted);
    if (numInput) numInput->OkCallBack.Connect(this, typed);
    if (myInputField) myInputField->SubAction.Connect(this, typed);
}

void NumberPuzzle::Init() {
    Puzzle::Init();
    ClearPads();
}

void NumberPuzzle::ClearPads() {
    if (operateNum) operateNum->ClearNum(initNum);
    if (numInput) numInput->ClearNum();
    if (myInputField) myInputField->Clear();
}

}  // namespace tricklet
