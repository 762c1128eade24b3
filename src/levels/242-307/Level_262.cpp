#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `WinNum` different answers, the pieces named "0" to "3"; a found piece shows its mark, entry 1 of its
/// `childrens`. Piece 3 may be dragged anywhere. Any other piece named by a number that is let go without
/// being found, dropped or tapped again, earns a cross and glides back to where it started.
///
/// The pieces of `cellTrans` are named by their index.
class Level_262 : public Puzzle {
    static constexpr std::size_t kAnswers = 4, kFree = 3;
    static constexpr float kBack = 0.5f;

    std::vector<Ref<Node>> cellTrans;
    int WinNum = 0;

    NamedHomes oriPos;
    /// The names of the answers found so far.
    std::vector<std::string> winList;
    /// The touch under way was taken as a find.
    bool clickFlag = false;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans)("WinNum", WinNum);
        f.State("clickFlag", clickFlag)("win", win);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = clickFlag = false;
        oriPos.PutBack(cellTrans, "cellTrans");
        for (std::size_t i = 0; i < std::min(kAnswers, cellTrans.size()); ++i) {
            if (const Ref<Node> mark = Mark(cellTrans[i])) mark->SetActive(false);
        }
        winList.clear();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !target) return;
        const std::optional<std::size_t> n = Number(target);
        const std::string& name = target->GetNode().Name();
        if (!n || *n >= kAnswers || std::ranges::find(winList, name) != winList.end()) return;
        if (const Ref<Node> mark = Mark(cell)) mark->SetActive(true);
        winList.push_back(name);
        clickFlag = true;
        if (std::ssize(winList) == WinNum) Solve(content);
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        if (!target || clickFlag) {
            clickFlag = false;
            return;
        }
        const std::optional<std::size_t> n = Number(target);
        if (!n || *n == kFree) return;
        const Ref<Node> piece = target;
        Fail(piece->Position());
        if (const std::optional<Vec2> home = oriPos.Of(piece)) Glide(piece, *home, kBack);
    }

    static std::optional<std::size_t> Number(const Ref<OperateCell>& piece) {
        return IndexInName(piece, std::numeric_limits<std::size_t>::max());
    }
    static Ref<Node> Mark(const Ref<Node>& piece) {
        const auto cell = piece ? piece->Get<OperateCell>() : Ref<OperateCell>{};
        return cell && cell->childrens.size() > 1 ? cell->childrens[1] : Ref<Node>{};
    }
};
TRICKLET_COMPONENT(Level_262);

}  // namespace tricklet
