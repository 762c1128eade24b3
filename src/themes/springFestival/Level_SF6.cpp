#include "engine/motion/ClipPlayer.h"
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Give the woman's speech bubble to the girl. A drink or a book only makes the woman pause.
class Level_SF6 : public SpringFestivalLevel {
    static constexpr float kLineSeconds = 2, kPauseSeconds = 2.167f;

    Ref<OperateCell> waterCell, bookCell, resultCell, womanCell, girlCell;
    Ref<Text> text;
    Ref<ClipPlayer> womanSkeleton;
    std::vector<Ref<Node>> faceObjs;
    Ref<Node> winPos;
    Tween tween, textTween;

    void Bind(Fields& f) override {
        f("waterCell", waterCell)("bookCell", bookCell)("resultCell", resultCell)("womanCell", womanCell);
        f("girlCell", girlCell)("text", text)("womanSkeleton", womanSkeleton)("faceObjs", faceObjs)("winPos",
                                                                                                    winPos);
    }
    void Init() override {
        Puzzle::Init();
        tween.Kill();
        PutHome({waterCell, bookCell, resultCell});
        ActivateOnly(faceObjs, 0);
        Talk("SfLv6_women_", 8);
        Resume();
    }
    void OnRelease() override {
        if (!Nodes{waterCell, bookCell, resultCell}.Contains(target)) return;
        const Ref<OperateCell> under = PieceUnder(target);
        // Either thing let go, wherever, calls off the end of a pause: the woman then drinks or reads on.
        if (target != resultCell) tween.Kill();
        if (target != resultCell && under == womanCell) return Pause();
        if (target != resultCell || under != girlCell) return Reject(target, kReturnSeconds);
        womanSkeleton->PlayLoop("daiji2");
        Talk("SfLv6_girl_", 2);
        ActivateOnly(faceObjs, 1);
        resultCell->GetNode().SetPosition(winPos->Position());
        Solve({}, 1);
    }

    /// Goes round the lines whose keys are `prefix` and a number from 1.
    void Talk(const std::string& prefix, int lines) {
        textTween.Kill();
        Say(text, prefix + "1");
        textTween = Sequence();
        for (int line = 1; line <= lines; ++line) {
            const std::string key = prefix + std::to_string(line % lines + 1);
            textTween.AppendInterval(kLineSeconds).AppendCallback([this, key] { Say(text, key); });
        }
        textTween.LoopForever();
    }
    void Pause() {
        textTween.SetPaused(true);
        Activate({waterCell, bookCell});
        Deactivate({resultCell, target});
        PutHome(target);
        womanSkeleton->PlayLoop(target == waterCell ? "heshui" : "kanshu");
        tween = Sequence().InsertCallback(kPauseSeconds, [this] { Resume(); });
    }
    void Resume() {
        Activate({waterCell, bookCell, resultCell});
        textTween.SetPaused(false);
        womanSkeleton->PlayLoop("shuohua");
    }
};
TRICKLET_COMPONENT(Level_SF6);

}  // namespace tricklet
