#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A code that is never right: each sixth digit typed on `operateNum` gives a cross, and the entry, shown
/// as stars in `text`, is cleared once the cross has gone. The arm `armRect` stretches from `armAnchor`
/// towards the finger that drags its handle `handleCell`, from `min` to `max`; let go at full length, it
/// wins.
class Level_Pop_1004 : public Puzzle {
    static constexpr std::size_t kTooLong = 6;
    static constexpr Vec2 kNoGrip{-999, -999};

    Ref<OperateCell> handleCell;
    Ref<Text> text;
    Ref<NumInput_Nine> operateNum;
    Ref<Node> armRect, tempDragTran, armAnchor;
    float min = 100, max = 400;

    /// From the handle to the finger, taken when a drag begins.
    Vec2 off = kNoGrip;
    /// The last distance measured from the arm's base.
    float tempY = 0;

    void Bind(Fields& f) override {
        f("handleCell", handleCell)("text", text).Optional("operateNum", operateNum)("armRect", armRect);
        f("tempDragTran", tempDragTran)("armAnchor", armAnchor)("min", min)("max", max);
        f.State("tempY", tempY);
    }
    void Start() override {
        if (operateNum)
            operateNum->ResultChanged.Connect(
                this, [this](const std::string& entry) { OperateNum_ResultChanged(entry); });
    }
    void Init() override {
        Puzzle::Init();
        clearNum();
        armRect->SetHeight(min);
        off = kNoGrip;
    }

    void clearNum() {
        text->SetActive(false);
        if (operateNum) operateNum->ClearNum();
    }
    void OperateNum_ResultChanged(const std::string& entry) {
        if (mask) return;
        text->SetActive(true);
        text->SetText(std::string(entry.size(), '*'));
        if (entry.size() < kTooLong) return;
        mask = true;
        Fail(content, {this, [this] {
                           clearNum();
                           mask = false;
                       }});
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != handleCell || win || mask) return;
        const Vec2 finger = Input::I().Pointer();
        if (off == kNoGrip) off = finger - handleCell->Position();
        tempDragTran->SetPosition(finger - off);
        tempY = Distance(tempDragTran->LocalPosition(), armAnchor->LocalPosition());
        // Beyond its full length the arm stays at full length, so that a drag past the end still reaches it.
        if (tempY > min) armRect->SetHeight(std::min(tempY, max));
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (target != handleCell || win || mask) return;
        // Full length is the end or beyond it, never only the end exactly.
        if (armRect->Size().y >= max) Solve(content);
        off = kNoGrip;
    }
};
TRICKLET_COMPONENT(Level_Pop_1004);

}  // namespace tricklet
