#pragma once

#include <string>

#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A door with a code lock. A tap on `lockCell` zooms `ctrlRoot`, which holds the lock and its digit pad
/// `operateNum`, from `oriPos` up to `rootScale` at `inputPos`, in `moveSp` seconds, and the pad's OK key
/// zooms it back down. Far away the lock shows `oldLockObj`, close up `lockObj`; `resultText` shows only
/// while the pad is open. `manCell` is someone in front of the door, at home on `manOriPos`.
///
/// A level calls `ZoomIn` from its `OnClick` and judges the code in `OkBtnClick`, which only runs while the
/// pad is open: OK on the closed pad changes nothing, and leaves the level as free as it was.
class LockPad : public Puzzle {
protected:
    static constexpr float kBackSeconds = 0.5f;

    void Bind(Fields& f) override {
        f("lockCell", lockCell)("manCell", manCell)("manOriPos", manOriPos)("ctrlRoot", ctrlRoot);
        f("oriPos", oriPos)("inputPos", inputPos)("rootScale", rootScale)("moveSp", moveSp);
        f("oldLockObj", oldLockObj)("lockObj", lockObj)("resultText", resultText)("operateNum", operateNum);
        f.State("isInput", isInput);
    }
    void Start() override {
        if (operateNum)
            operateNum->OkCallBack.Connect(this, [this](const std::string& typed) {
                if (isInput) OkBtnClick(typed);
            });
    }
    /// Back to the closed pad, with nothing typed and the man at home. Where `ctrlRoot` stands is not reset.
    void Init() override {
        Puzzle::Init();
        Animate(ctrlRoot).Kill();
        ctrlRoot->SetScale(1);
        isInput = false;
        ShowClose(false);
        clearNum();
        resultText->SetActive(false);
        manCell->SetPosition(manOriPos->Position());
    }

    /// The pad's OK, while the pad is open.
    virtual void OkBtnClick(const std::string& typed) = 0;

    /// The lock close up, or from afar.
    void ShowClose(bool close) {
        oldLockObj->SetActive(!close);
        lockObj->SetActive(close);
    }
    void ZoomIn() {
        resultText->SetActive(true);
        ShowClose(true);
        isInput = mask = true;
        Zoom(rootScale, inputPos, [this] { mask = false; });
    }
    /// The level stays locked until `done`, which the level unlocks in as it sees fit.
    void ZoomOut(std::function<void()> done) {
        mask = true;
        resultText->SetActive(false);
        Zoom(1, oriPos, std::move(done));
    }
    void clearNum() {
        if (operateNum) operateNum->ClearNum();
    }
    /// A cross at the man, who goes home.
    void SendManHome() {
        Fail(manCell);
        StartRoutine(MoveTo(manCell, manOriPos, kBackSeconds));
    }

    Ref<OperateCell> lockCell, manCell;
    Ref<Node> manOriPos, ctrlRoot, oriPos, inputPos, oldLockObj, lockObj, resultText;
    Ref<NumInput_Nine> operateNum;
    float rootScale = 5, moveSp = 0.5f;

    /// The pad is open, or zooming.
    bool isInput = false;

private:
    void Zoom(float scale, Ref<Node> to, std::function<void()> done) {
        Animate(ctrlRoot).Kill();
        Animate(ctrlRoot).Scale(scale, moveSp);
        Animate(ctrlRoot).Move(to->Position(), moveSp).OnComplete(std::move(done));
    }
};

}  // namespace tricklet
