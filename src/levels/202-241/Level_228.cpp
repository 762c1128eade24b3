#include "app/text/LanguageManager.h"
#include "level/question/LooseWords.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A note of three lines, "level_228_1" to "level_228_3", stands over a row of buttons that all give a
/// cross: the right button `resultCell` is the word between bars in the third line.
///
/// The lines are stacked from the top of their parent, each as high as its text needs in the player's
/// language, and the parent grows or shrinks to hold them.
class Level_228 : public Puzzle {
    static constexpr float kFontSize = 48, kMargin = 40, kGap = 14;

    Ref<OperateCell> resultCell;
    std::vector<Ref<Image>> btnImgs;
    Ref<Text> text1, text2, text3;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("btnImgs", btnImgs)("text1", text1)("text2", text2)("text3", text3);
    }
    void Start() override {
        const Ref<Node> note = text1->GetNode().Parent();
        const float width = text1->Size().x;
        float height = kMargin;
        for (const auto& [text, key] : {std::pair{text1, "level_228_1"}, std::pair{text2, "level_228_2"},
                                        std::pair{text3, "level_228_3"}}) {
            const std::string caption =
                LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide(key).question);
            text->SetFontSize(kFontSize);
            text->SetText(WithoutBars(caption));
            text->SetSize({width, text->PreferredHeight(width)});
            height += text->Size().y + kGap;
            if (text == text3) LoosenWords(*text, caption, {resultCell});
        }
        height += kMargin - kGap;
        note->SetSize({note->Size().x, height});
        float top = height / 2 - kMargin;
        for (const Ref<Text>& text : {text1, text2, text3}) {
            text->GetNode().SetLocalPosition({0, top - text->Size().y / 2});
            top -= text->Size().y + kGap;
        }
    }
    void Init() override {
        Puzzle::Init();
        DressButtons(btnImgs);
    }
    void OnClick(Ref<OperateCell> /*cell*/) override { JudgeTap(resultCell); }
};
TRICKLET_COMPONENT(Level_228);

}  // namespace tricklet
