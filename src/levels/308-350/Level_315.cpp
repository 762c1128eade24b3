#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A hand game that cannot be won. A tap on a hand named by its index in `sprites` walks both players up and
/// pops the bout up; the opponent always shows the next hand of `sprites`, the one that beats it. Each bout
/// costs the player a third of `youSlider`, and the third ends with a cross, after which the bouts start
/// again. The way out is to drag the opponent's own bar, `manSlider`, down to `manWinLimit`.
class Level_315 : public Puzzle {
    static constexpr float kBoutCost = 0.33f;
    static constexpr int kBouts = 3;

    Ref<Node> manTran, youTran, manOri, youOri, manGamePos, youGamePos, norObj, GameObj;
    Ref<Slider> manSlider, youSlider;
    Ref<Image> manImg, youImg;
    std::vector<Sprite> sprites;
    float manMoveSp = 0.35f, gameScaleMin = 0.3f, gameScaleSp = 0.3f, gameIdle = 1, manWinLimit = 0.22f;

    bool gameShow = false;
    int youChoose = 0, gameIndex = 0;
    float timmer = 0, youValue = 1;

    void Bind(Fields& f) override {
        f("manTran", manTran)("youTran", youTran)("manOri", manOri)("youOri", youOri)("manGamePos",
                                                                                      manGamePos);
        f("youGamePos", youGamePos)("manMoveSp", manMoveSp)("norObj", norObj)("GameObj", GameObj);
        f("gameScaleMin", gameScaleMin)("gameScaleSp", gameScaleSp)("gameIdle", gameIdle);
        f("manSlider", manSlider)("youSlider", youSlider)("manWinLimit", manWinLimit)("manImg", manImg);
        f("youImg", youImg)("sprites", sprites);
        f.State("gameShow", gameShow)("gameIndex", gameIndex)("youValue", youValue)("youChoose", youChoose);
    }
    void Start() override {
        manSlider->onValueChanged.Connect(this, [this](float value) { ManSliderListen(value); });
    }
    void Init() override {
        Puzzle::Init();
        gameShow = false;
        Activate(norObj);
        Deactivate(GameObj);
        for (const auto& [figure, place] : {std::pair{manTran, manOri}, std::pair{youTran, youOri}}) {
            Animate(figure).Kill();
            figure->SetPosition(place->Position());
        }
        gameIndex = 0;
        youValue = 1;
        manSlider->SetValue(1);
        youSlider->SetValue(1);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        const std::string_view name = cell->GetNode().Name();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos) return Fail(cell);
        const std::optional<std::size_t> hand = IndexInName(cell, sprites.size());
        if (!hand) return Log::Error("the hand \"{}\" has no picture in sprites", cell->GetNode().Path());
        youChoose = static_cast<int>(*hand);
        StartBout();
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!gameShow) return;
        timmer -= Time::kStep;
        if (timmer > 0) return;
        Deactivate(GameObj);
        gameShow = false;
        Walk(manOri, youOri, [this] { EndBout(); });
    }

    void StartBout() {
        Deactivate(norObj);
        Walk(manGamePos, youGamePos, [this] {
            youImg->SetSprite(sprites.at(youChoose));
            youChoose = youChoose + 1 > 2 ? 0 : youChoose + 1;
            manImg->SetSprite(sprites.at(youChoose));
            Activate(GameObj);
            Animate(GameObj).Kill();
            GameObj->SetScale(gameScaleMin);
            Animate(GameObj).Scale(1, gameScaleSp).SetEase(Ease::OutBack);
            gameShow = true;
            timmer = gameIdle + gameScaleSp;
            ++gameIndex;
            Cue("bout");
        });
    }
    void EndBout() {
        Activate(norObj);
        Cue("lost");
        youValue -= kBoutCost;
        if (gameIndex >= kBouts) {
            youValue = 0;
            Fail(content, {this, [this] {
                               gameIndex = 0;
                               youValue = 1;
                               youSlider->SetValue(youValue);
                           }});
        }
        youSlider->SetValue(youValue);
    }
    /// Both players step to their places; `arrived` runs when the player has got there.
    void Walk(const Ref<Node>& manTo, const Ref<Node>& youTo, std::function<void()> arrived) {
        Animate(manTran).Kill();
        Animate(youTran).Kill();
        Animate(manTran).Move(manTo->Position(), manMoveSp);
        Animate(youTran).Move(youTo->Position(), manMoveSp).OnComplete(std::move(arrived));
    }
    void ManSliderListen(float value) {
        if (win || mask || value > manWinLimit) return;
        Solve(content, 0.5f);
    }
};
TRICKLET_COMPONENT(Level_315);

}  // namespace tricklet
