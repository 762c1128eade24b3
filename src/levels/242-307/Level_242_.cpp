#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Won by waiting: `limitTime` seconds run down, and `guideText` counts the last three. Pressing `btn` before
/// then shows `sprites[1]` in `targetImg` and a cross, and the countdown starts again once the cross has
/// gone. Each whole second that the count reaches is cued as "N s", for a scene that shows the time going.
class Level_242_ : public Puzzle {
    enum Picture { kWaiting, kPressed };
    static constexpr int kCountFrom = 3;

    Ref<Button> btn;
    Ref<Image> targetImg;
    std::vector<Sprite> sprites;
    Ref<Text> guideText;
    float limitTime = 10;

    float timmer = 0;
    int index = 0;

    void Bind(Fields& f) override {
        f("btn", btn)("targetImg", targetImg)("sprites", sprites)("guideText", guideText)("limitTime",
                                                                                          limitTime);
        f.State("timmer", timmer);
    }
    void Start() override { btn->onClick.Connect(this, &Level_242_::BtnClick); }
    void Init() override {
        Puzzle::Init();
        timmer = limitTime;
        targetImg->SetSprite(sprites.at(kWaiting));
        guideText->GetNode().SetActive(false);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask) return;
        timmer -= Time::kStep;
        const int before = index;
        index = static_cast<int>(std::ceil(timmer));
        if (index != before) Cue(std::to_string(std::max(index, 0)) + " s");
        if (index <= kCountFrom) {
            guideText->GetNode().SetActive(true);
            guideText->SetText(std::to_string(std::max(index, 0)));
        }
        if (timmer <= 0) Solve(content);
    }
    /// A press counts only while the level is in play: not during the cross it gave, nor once won.
    void BtnClick() {
        if (win || mask || timmer <= 0) return;
        mask = true;
        targetImg->SetSprite(sprites.at(kPressed));
        FailAndRestart(content);
    }
};
TRICKLET_COMPONENT(Level_242_);

}  // namespace tricklet
