#include "app/text/LanguageManager.h"
#include "app/util/Utils.h"
#include "engine/ui/Button.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `resultCell`, and `objCon` gives way to the message `messObj`; its button `btn` wins. Any other piece
/// is wrong, and once the message is open pieces do nothing. The message, a name and the button's caption are
/// texts of the level's own.
class Level_211 : public Puzzle {
    static constexpr float kButtonFontSize = 48;

    Ref<OperateCell> resultCell;
    Ref<Node> messObj, objCon;
    /// Inside `messObj`, so that it can only be pressed once the message is open.
    Ref<Button> btn;
    Ref<Text> messText, nameText, btnText;

    bool canWIn = false;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("messObj", messObj)("objCon", objCon)("btn", btn);
        f("messText", messText)("nameText", nameText)("btnText", btnText);
        f.State("canWIn", canWIn);
    }
    void Start() override {
        for (const Ref<Text>& text : {messText, nameText, btnText}) LanguageManager::ChangeFont(text);
        btn->onClick.Connect(this, [this] { BtnClick(); });
        messText->SetAlignment(LanguageManager::I().IsArabic() ? Align::Right : Align::Left);
        nameText->SetText(LevelText("level211_name"));
        btnText->SetText(LevelText("level211_know"));
        btnText->SetFontSize(kButtonFontSize);
    }
    void Init() override {
        Puzzle::Init();
        canWIn = false;
        messObj->SetActive(false);
        objCon->SetActive(true);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || canWIn) return;
        if (cell != resultCell) {
            Fail(cell);
            return;
        }
        canWIn = true;
        objCon->SetActive(false);
        messObj->SetActive(true);
        Utils::ArabicFixLines(messText, LanguageManager::I().GetLevelGuide("level211_guide").question, true);
    }

    void BtnClick() { Solve(content); }

    static std::string LevelText(std::string_view key) {
        return LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide(key).question);
    }
};
TRICKLET_COMPONENT(Level_211);

}  // namespace tricklet
