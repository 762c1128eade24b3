#include <algorithm>
#include <string>
#include <vector>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `winCount` different pieces. Any piece counts, whether or not it is one of `targetOps`, except the
/// one named "dog"; the dog, or a piece tapped again, earns a cross. A found piece shows its mark, entry 1 of
/// its `childrens`.
class Level_273 : public Puzzle {
    std::vector<Ref<OperateCell>> targetOps;
    int winCount = 0;

    /// The names found so far.
    std::vector<std::string> winList;

    void Bind(Fields& f) override {
        f("targetOps", targetOps)("winCount", winCount);
        f.State("winList", winList)("win", win);
    }
    void Start() override {
        for (const Ref<OperateCell>& piece : targetOps) {
            if (piece->childrens.size() < 2) Log::Error("{} has no mark", piece->GetNode().Path());
        }
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        winList.clear();
        for (const Ref<OperateCell>& piece : targetOps) {
            if (piece->childrens.size() > 1) piece->childrens[1]->SetActive(false);
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || win || mask) return;
        const std::string& name = cell->GetNode().Name();
        const bool wrong = name == "dog" || std::ranges::find(winList, name) != winList.end();
        if (!wrong) {
            winList.push_back(name);
            if (cell->childrens.size() > 1) cell->childrens[1]->SetActive(true);
        }
        if (std::ssize(winList) >= winCount) {
            Solve(content);
        } else if (wrong) {
            Fail(cell);
        }
    }
};
TRICKLET_COMPONENT(Level_273);

}  // namespace tricklet
