#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The code 999, on buttons named by their digits that start at a random turn of their places. It counts
/// only once `result` has been rubbed aside to `anchor`: before that, three digits get no verdict and a
/// fourth is wrong; after it, the third digit is judged.
class Level_106 : public Puzzle {
    static constexpr float kGlideSeconds = 0.3f;
    static constexpr std::string_view kCode = "999", kInitStr = "___";

    Ref<OperateCell> result;
    Ref<Node> anchor;
    /// From the right: the last digit entered is in the first.
    std::vector<Ref<Text>> numTexts;
    std::vector<Ref<Node>> cellTrans;
    std::vector<Ref<Image>> numImgs;
    bool canWin = false;
    /// Scene only: the cat has grumbled at a finger that pushed rather than stroked.
    bool grumbled_ = false;
    int index = 0;
    std::string resultStr;
    RoutineHandle glide_;

    void Bind(Fields& f) override {
        f("result", result)("anchor", anchor)("numTexts", numTexts)("cellTrans", cellTrans)("numImgs",
                                                                                            numImgs);
        f.State("canWin", canWin).State("resultStr", resultStr);
    }
    void Init() override {
        Puzzle::Init();
        index = 0;
        canWin = false;
        grumbled_ = false;
        resultStr.clear();
        glide_.Stop();
        PutHome(result);
        for (const Ref<Text>& text : numTexts) text->SetText(std::string(kInitStr));
        DressButtons(numImgs);
        ShuffleHomes(cellTrans);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (cell == result) Grumble();
        if (const std::string& name = cell->Name();
            name == "9" || name == "6" || name == "5" || name == "8") {
            resultStr += name;
            ++index;
        }
        CheckWin();
        if (index > 3 && cell != result) FailAndRestart();
    }
    /// The cat will not be pushed or poked; it grumbles, which points to a stroke.
    void OnDrag() override {
        if (target == result) Grumble();
    }
    void OnErasure() override {
        if (target != result) return;
        Cue("stroked");
        glide_.Stop();
        glide_ = Glide(result, anchor->Position(), kGlideSeconds, {this, [this] {
                                                                       canWin = true;
                                                                       CheckWin();
                                                                   }});
    }

    void Grumble() {
        if (grumbled_ || canWin) return;
        grumbled_ = true;
        Cue("grumble");
    }

    void CheckWin() {
        for (std::size_t i = 0; i < numTexts.size() && i < resultStr.size(); ++i)
            numTexts[i]->SetText(std::string(1, resultStr[resultStr.size() - 1 - i]));
        if (!win && resultStr == kCode && canWin) {
            Solve({}, 1);
        } else if (index > 2 && canWin) {
            mask = true;
            FailAndRestart();
        }
    }
};
TRICKLET_COMPONENT(Level_106);

}  // namespace tricklet
