#include <array>
#include <string_view>

#include "app/text/Caption.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A start button that must be pressed four times. The first and the third press hide it behind a loading
/// bar of `timeCold` seconds, after which it comes back as OK; the second brings up the line `guideText`
/// over an empty screen and makes it a start button again. The fourth wins. The presses before it cue "first
/// update", "updated" and "second update", for the scene to follow.
class Level_237 : public Puzzle {
    static constexpr int kPressesToWin = 4;

    Ref<Button> okBtn;
    /// The screen's pictures: the first alone at the start, all three while and after it loads.
    std::vector<Ref<Node>> imgObjs;
    Ref<Node> guideText;
    Ref<Caption> okText;
    Ref<Slider> slider;
    float timeCold = 5;

    /// The bar is filling.
    bool load = false;
    float timmer = 0;
    /// Presses so far.
    int index = 0;

    void Bind(Fields& f) override {
        f("okBtn", okBtn)("imgObjs", imgObjs)("guideText", guideText)("okText", okText)("Slider", slider);
        f("timeCold", timeCold);
        f.State("index", index)("load", load);
    }
    void Start() override {
        okBtn->onClick.Connect(this, [this] { OkBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        Activate(imgObjs[0]);
        Deactivate({imgObjs[1], imgObjs[2]});
        Deactivate(slider);
        load = false;
        timmer = 0;
        index = 0;
        Deactivate(guideText);
        Activate(okBtn);
        okText->SetKey("level_begin");
    }
    void OkBtnClick() {
        if (win || mask) return;
        ++index;
        if (index % 2 == 1) {
            Deactivate(okBtn);
            timmer = 0;
            slider->SetValue(0);
            Activate(slider);
            load = true;
            okText->SetKey("level_ok");
        } else {
            okText->SetKey("level_begin");
        }
        guideText->SetActive(index == 2);
        for (const Ref<Node>& picture : imgObjs) picture->SetActive(index != 2);
        if (index >= kPressesToWin) {
            Solve(content);
        } else {
            static constexpr std::array<std::string_view, kPressesToWin> kCues = {"", "first update",
                                                                                  "updated", "second update"};
            Cue(kCues.at(index));
        }
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!load) return;
        timmer += Time::kStep;
        slider->SetValue(timmer / timeCold);
        if (slider->Value() >= 1) {
            load = false;
            Deactivate(slider);
            Activate(okBtn);
        }
    }
};
TRICKLET_COMPONENT(Level_237);

}  // namespace tricklet
