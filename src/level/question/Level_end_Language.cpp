/*
 * Fills three labels from one question string. Only Bind and UpdatePanel are overridden, so the
 * base Init still drives it and answers a height of 0 when no _queText is bound.
 */
#include "app/util/Parse.h"
#include "engine/draw/Text.h"
#include "framework/widgets/LayoutControllers.h"
#include "level/question/LevelLanguageBase.h"

namespace tricklet {

/// The end screen's question is its three texts, "guide|sign|button", and takes no room at the top.
class Level_end_Language : public LevelLanguageBase {
    static constexpr float kButtonFontSize = 48;

    Ref<Kestrel::VerticalLayoutController> vGroup;
    Ref<Text> guideText, paiziText, btnText;

    void Bind(Fields& f) override {
        LevelLanguageBase::Bind(f);
        f("vGroup", vGroup)("guideText", guideText)("paiziText", paiziText)("btnText", btnText);
    }
    void UpdatePanel() override {
        auto parts = Split(question, '|');
        // Makes the three indexes below valid: "a|b" leaves the button's text empty, and a fourth
        // part is dropped.
        parts.resize(3);
        guideText->SetFontSize(kFontSize);
        guideText->SetText(std::string(parts[0]));
        paiziText->SetText(std::string(parts[1]));
        btnText->SetFontSize(kButtonFontSize);
        btnText->SetText(std::string(parts[2]));
        // Comes after all three texts are set, so that the layout is rebuilt with their new
        // contents.
        vGroup->ForceRebuildLayout();
    }
};
TRICKLET_COMPONENT(Level_end_Language);

}  // namespace tricklet
