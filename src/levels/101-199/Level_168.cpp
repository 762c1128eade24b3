#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Draw `lineRect` with a finger from one of `leftCell` and `rightCell` to the other. `mouseFollow` reads the
/// finger's place among them: the ends, the line and the marker share a parent. A tap on any other piece is
/// wrong.
class Level_168 : public Puzzle {
    static constexpr float kLineWidth = 8;
    enum Picture { kWaiting, kHeard };

    Ref<OperateCell> leftCell, rightCell;
    Ref<Node> lineRect, mouseFollow;
    Ref<Image> manIMg;
    std::vector<Sprite> sprites;

    bool showLine = false;
    Vec2 startPos, endPos;
    /// The end where the line began.
    Ref<OperateCell> firCell;

    void Bind(Fields& f) override {
        f("leftCell", leftCell)("rightCell", rightCell)("lineRect", lineRect)("mouseFollow", mouseFollow);
        f("manIMg", manIMg)("sprites", sprites);
        f.State("showLine", showLine);
    }
    void Init() override {
        Puzzle::Init();
        showLine = false;
        firCell = nullptr;
        Deactivate(lineRect);
        manIMg->SetSprite(sprites.at(kWaiting));
    }

    void OnPress() override {
        LevelBase::OnPress();
        if (!IsEnd(target)) return;
        startPos = target->AnchoredPosition();
        firCell = target;
    }
    void OnDrag() override {
        LevelBase::OnDrag();
        if (!IsEnd(target)) return;
        mouseFollow->SetPosition(Input::I().Pointer());
        endPos = mouseFollow->AnchoredPosition();
        showLine = true;
        DrawLine();
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        const Ref<OperateCell> under = UiHitted(Input::I().Pointer(), 0);
        if (firCell && IsEnd(under) && under != firCell) {
            manIMg->SetSprite(sprites.at(kHeard));
            Solve({}, 1);
        }
        showLine = false;
        DrawLine();
        firCell = nullptr;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell && !IsEnd(cell)) Fail(cell);
    }

    void DrawLine() {
        lineRect->SetActive(showLine);
        if (!showLine) return;
        const Vec2 along = endPos - startPos;
        lineRect->SetSize({kLineWidth, along.Length()});
        lineRect->SetRotation(along.Angle() + 270);
        lineRect->SetAnchoredPosition((startPos + endPos) / 2);
    }
    bool IsEnd(const Ref<OperateCell>& cell) const { return cell && (cell == leftCell || cell == rightCell); }
};
TRICKLET_COMPONENT(Level_168);

}  // namespace tricklet
