#include <algorithm>
#include <string>
#include <vector>

#include "app/text/LanguageManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap every piece named in `winList`; a found piece shows its mark, entry 1 of its `childrens`. The pieces
/// stand in their order turned round by a random step, and any other tap, a found piece's included, earns a
/// cross.
class Level_268 : public Puzzle {
    std::vector<Ref<OperateCell>> cellTrans;
    std::vector<std::string> winList;
    /// Its mark is hidden at the start as well, if there is one.
    Ref<OperateCell> winCell;
    std::vector<Ref<Text>> otherTexts, winTexts;

    /// The names still to find.
    std::vector<std::string> checkList;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans)("winList", winList).Optional("winCell", winCell);
        f("otherTexts", otherTexts)("winTexts", winTexts);
        f.State("checkList", checkList)("win", win);
    }
    void Awake() override {
        Puzzle::Awake();
        for (const Ref<Text>& label : otherTexts) LanguageManager::ChangeFont(label);
        for (const Ref<Text>& label : winTexts) LanguageManager::ChangeFont(label);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        checkList = winList;
        ShuffleHomes(cellTrans);
        for (const Ref<OperateCell>& piece : cellTrans) HideMark(piece);
        if (winCell) HideMark(winCell);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        const auto left = std::ranges::find(checkList, cell->GetNode().Name());
        if (left != checkList.end()) {
            if (cell->childrens.size() > 1) cell->childrens[1]->SetActive(true);
            checkList.erase(left);
        } else {
            Fail(cell);
        }
        if (checkList.empty()) Solve(content);
    }

    static void HideMark(const Ref<OperateCell>& piece) {
        if (piece->childrens.size() > 1) piece->childrens[1]->SetActive(false);
    }
};
TRICKLET_COMPONENT(Level_268);

}  // namespace tricklet
