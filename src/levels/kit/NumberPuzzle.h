#pragma once

#include "level/pieces/MyInputField.h"
#include "level/pieces/NumInput_Nine.h"
#include "level/pieces/OperateNum.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level that asks for a number, on whichever of the counter, the digit pad and the text field its
/// template has. The template may also set `WinResult` and `initNum`. Overrides of `Bind`, `Start` and `Init`
/// call these first.
class NumberPuzzle : public Puzzle {
protected:
    explicit NumberPuzzle(int answer) : WinResult(answer) {}

    void Bind(Fields& f) override;
    void Start() override;
    /// Clears the pads.
    void Init() override;

    /// OK was pressed while the level was open; none is a text that is no number.
    virtual void OnAnswer(std::optional<int> number) { number == WinResult ? OnRight() : OnWrong(); }
    virtual void OnRight() { Solve(); }
    virtual void OnWrong() { Fail(); }
    /// For `OnWrong`: the cross, and an answer that was typed is cleared away, with the counter; one on the
    /// counter stays, to be put right.
    void FailClearingText() { typed_ ? FailAndRestart() : Fail(); }
    /// The answer being judged was typed, on the digit pad or into the field, not counted on the counter.
    bool Typed() const { return typed_; }
    /// For `OnWrong`: the cross, and once it has gone every pad is cleared, and nothing else.
    void FailClearingPads() { Fail({}, {this, &NumberPuzzle::ClearPads}); }
    /// Puts every pad back as it began.
    void ClearPads();

    int WinResult;
    /// What the counter starts at and is cleared to.
    int initNum = 0;
    Ref<OperateNum> operateNum;
    Ref<NumInput_Nine> numInput;
    Ref<MyInputField> myInputField;

private:
    bool typed_ = false;
};

}  // namespace tricklet
