/*
 * Shows a fixed closing message with a button for more levels. `Init` hides the makers' button,
 * and `Start` wires both buttons to the handlers of `EndScreen`, fills the three labels and then
 * fits the column to the play area.
 */
#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "levels/special/EndScreen.h"

namespace tricklet {

/// The plain end screen.
class Level_end : public EndScreen {
    static constexpr float kFontSize = 48;

    Ref<Button> result, makeBtn;
    Ref<Text> guideText, btnText, paiziText;
    Ref<Node> vGroup;

    void Bind(Fields& f) override {
        f("result", result)("makeBtn", makeBtn)("vGroup", vGroup);
        f("guideText", guideText)("btnText", btnText)("paiziText", paiziText);
    }
    void Init() override {
        mask = false;
        makeBtn->SetActive(false);
    }
    void Start() override {
        result->onClick.Connect(this, &Level_end::ResultBtnClick);
        makeBtn->onClick.Connect(this, &Level_end::MakeBtnClick);
        Fill(guideText, "level_info_end_guide");
        Fill(btnText, "level_info_end_urge");
        Fill(paiziText, "level_info_end_sign");
        // Comes after the labels are filled, so that the column is measured with its final texts.
        FitColumn(vGroup);
    }

    static void Fill(Ref<Text> label, std::string_view key) {
        label->SetFontSize(kFontSize);
        label->SetText(GameText(key));
    }
};
TRICKLET_COMPONENT(Level_end);

}  // namespace tricklet
