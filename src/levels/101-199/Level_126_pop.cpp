#include "app/text/LanguageManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Spread the note `result` with two fingers to `showScale` and it can be read: `level126_diary`. A tap then
/// wins. A tap on a piece while it cannot be read is wrong, and the lift that ends a pinch is no tap.
class Level_126_pop : public Puzzle {
    static constexpr std::string_view oriStr =
        "..................\n.......................\n................";

    Ref<OperateCell> result;
    Ref<Node> scaleRoot;
    Ref<Text> tText;
    float minScale = 0.3f, maxScale = 2, showScale = 1;
    std::optional<Vec2> oriScale;
    bool canWin = false;
    /// A pinch has acted since the last finger went down.
    bool isScale = false;

    void Bind(Fields& f) override {
        f("result", result)("scaleRoot", scaleRoot)("tText", tText);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = isScale = false;
        tText->SetText(std::string(oriStr));
        if (!oriScale) oriScale = scaleRoot->Scale();
        scaleRoot->SetScale(*oriScale);
    }
    void OnPress() override { isScale = false; }
    void OnScale(float value) override {
        if (target != result) return;
        isScale = true;
        canWin = Pinch(scaleRoot, value, minScale, maxScale) >= showScale;
        tText->SetText(canWin ? GameText("level126_diary") : std::string(oriStr));
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || isScale) return;
        canWin ? Solve({}, 1) : Fail();
    }
};
TRICKLET_COMPONENT(Level_126_pop);

}  // namespace tricklet
