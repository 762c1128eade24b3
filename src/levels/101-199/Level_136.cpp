#include "app/text/LanguageManager.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap cells to select them, and `OKBtn` to be judged: right is exactly two, cell `resultFlags[0]` with
/// `resultFlags[1]` or `resultFlags[2]`. A wrong choice clears them all. A cell draws its own picture while
/// it is selected, and is named after its place in `cellTrans`.
class Level_136 : public Puzzle {
    static constexpr float kLabelSize = 48;

    std::vector<Ref<Image>> cellTrans;
    Ref<OperateCell> OKBtn;
    Ref<Text> okText;
    std::vector<int> resultFlags;
    std::vector<int> flags;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans)("OKBtn", OKBtn)("okText", okText)("resultFlags", resultFlags);
        f.State("flags", flags);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        LanguageManager::ChangeFont(okText);
        okText->SetFontSize(kLabelSize);
        okText->SetText(LanguageManager::LanArabicFixer(GameText("level_ok")));
    }
    void Init() override {
        Puzzle::Init();
        flags.assign(cellTrans.size(), 0);
        UpdateImg();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (cell != OKBtn) {
            if (const auto i = IndexInName(cell->GetNode(), flags.size())) flags[*i] = 1 - flags[*i];
            return UpdateImg();
        }
        if (IsRight()) {
            Solve(content);
        } else {
            FailAndRestart(content);
        }
    }

    bool IsRight() const {
        const auto selected = [this](int i) { return i >= 0 && i < std::ssize(flags) && flags[i] == 1; };
        if (resultFlags.size() < 3 || std::ranges::count(flags, 1) != 2 || !selected(resultFlags[0]))
            return false;
        return selected(resultFlags[1]) || selected(resultFlags[2]);
    }
    void UpdateImg() {
        for (std::size_t i = 0; i < cellTrans.size(); ++i) cellTrans[i]->SetEnabled(flags[i] == 1);
    }
};
TRICKLET_COMPONENT(Level_136);

}  // namespace tricklet
