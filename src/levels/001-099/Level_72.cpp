#include "app/text/LanguageManager.h"
#include "level/LevelManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The buttons only answer the pictured mouse: drag it to move the cursor, and tap its button to click.
/// `result` wins, and `upresult` really does go back a level.
class Level_72 : public Puzzle {
    Ref<OperateCell> upresult, result, mouseCell, mouseClickCell;
    Ref<Node> pointTran, mouseTran;
    std::vector<Ref<Image>> btnImgs;
    /// How much further the cursor goes than the finger.
    float speed = 2;
    Vec2 lastFinger, grip;

    void Bind(Fields& f) override {
        f("upresult", upresult)("result", result)("mouseCell", mouseCell)("mouseClickCell", mouseClickCell);
        f("pointTran", pointTran)("mouseTran", mouseTran)("btnImgs", btnImgs)("speed", speed);
    }
    void Start() override {
        if (LanguageManager::I().IsArabic()) MirrorButtons();
        InitLimitCells({pointTran, mouseTran});
    }
    /// Arabic reads from the right, so the screen does too: Previous comes first, on the right, and the
    /// cursor starts over it there.
    void MirrorButtons() {
        Node& previous = upresult->GetNode();
        Node& next = result->GetNode();
        const Vec2 left = previous.LocalPosition();
        previous.SetLocalPosition(next.LocalPosition());
        next.SetLocalPosition(left);
        const Vec2 cursor = pointTran->LocalPosition();
        pointTran->SetLocalPosition({-cursor.x, cursor.y});
    }
    void Init() override {
        Puzzle::Init();
        DressButtons(btnImgs);
        PutHome({pointTran, mouseTran});
    }
    void OnPress() override {
        lastFinger = Input::I().Pointer();
        grip = lastFinger - mouseTran->Position();
    }
    void OnDrag() override {
        if (target != mouseCell && target != mouseClickCell) return;
        const Vec2 finger = Input::I().Pointer();
        pointTran->SetPosition(pointTran->Position() + (finger - lastFinger) * speed);
        mouseTran->SetPosition(finger - grip);
        lastFinger = finger;
    }
    void OnClick(Ref<OperateCell> cell) override {
        const Ref<OperateCell> clicked =
            cell == mouseClickCell ? UiHitted(pointTran->Position(), 0) : nullptr;
        if (clicked == result) {
            Solve();
        } else if (clicked == upresult) {
            // Not at once: it ends this level, whose fingers are still being read.
            if (currentLevel > 1) After(0, [] { LevelManager::I().LoadLastLevel(); });
        } else if (cell) {
            Fail();
        }
    }
};
TRICKLET_COMPONENT(Level_72);

}  // namespace tricklet
