#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The door `resultCell` opens to `clickLimit` taps in a row, each within `timeCold` seconds of the last: it
/// shows `doors[1]`, then `doors[2]`, half a second apart. A longer pause starts the count again. The decoys
/// `cellTrans`, named by their index, go home with a cross whenever they are let go. Each tap of a series
/// knocks and lights one more of the `waves`, the pictures that carry the sound towards the listener; a lapse
/// puts them out.
class Level_Pop_1003 : public Puzzle {
    enum Door { kShut, kAjar, kOpen };
    static constexpr float kStepSeconds = 0.5f, kHomeSeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> resultCell;
    std::vector<Ref<Node>> doors, cellTrans, waves;
    float timeCold = 0.5f;
    int clickLimit = 5;

    /// A series of taps is running, `timmer` seconds since its last, and `tempClick` taps are still wanted.
    bool click = false;
    float timmer = 0;
    int tempClick = 0;
    NamedHomes cellPos;
    Tween seq;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("doors", doors)("cellTrans", cellTrans)("timeCold", timeCold);
        f("clickLimit", clickLimit).Optional("waves", waves);
        f.State("click", click)("timmer", timmer)("tempClick", tempClick);
    }
    void Init() override {
        Puzzle::Init();
        click = false;
        tempClick = clickLimit;
        timmer = 0;
        cellPos.PutBack(cellTrans, "cellTrans");
        seq.Kill();
        ActivateOnly(doors, kShut);
        ShowWaves();
    }
    /// One wave for each tap of the running series.
    void ShowWaves() {
        const int knocked = clickLimit - tempClick;
        for (std::size_t i = 0; i < waves.size(); ++i) waves[i]->SetActive(static_cast<int>(i) < knocked);
    }
    /// The pause between taps is timed also while the level is covered.
    void Update() override {
        Puzzle::Update();
        if (win || mask || !click) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        click = false;
        tempClick = clickLimit;
        ShowWaves();
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !cell || cell != resultCell) return;
        timmer = 0;
        click = true;
        --tempClick;
        ShowWaves();
        Cue("knocked");
        if (tempClick > 0) return;
        Cue("heard");
        Decide();
        seq.Kill();
        seq = Sequence()
                  .AppendInterval(kStepSeconds)
                  .AppendCallback([this] {
                      ActivateOnly(doors, kAjar);
                      Cue("coming");
                  })
                  .AppendInterval(kStepSeconds)
                  .AppendCallback([this] { ActivateOnly(doors, kOpen); })
                  .AppendInterval(kStepSeconds)
                  .AppendCallback([this] { Solve(content, kWinDelay); });
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask) return;
        if (const std::optional<Vec2> home = cellPos.Of(target)) {
            Fail(content);
            Glide(target, *home, kHomeSeconds);
        }
    }
};
TRICKLET_COMPONENT(Level_Pop_1003);

}  // namespace tricklet
