#include "engine/Log.h"
#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Count the `cells`, hidden ones too; they then line up to be numbered. In level 55 the counter's clear key
/// is a piece, so that something can hide behind it.
class Level_12 : public NumberPuzzle {
public:
    Level_12() : NumberPuzzle(10) {}

private:
    static constexpr int kLooseKeyLevel = 55;

    std::vector<Ref<Node>> cells;
    /// Where each of the `cells` lines up, with a text below it for the number.
    std::vector<Ref<Node>> resultPos;
    /// Seconds for one piece to reach its place.
    float smoothTime = 0.2f;
    int curLv = 12;
    Ref<OperateCell> clearCell;
    Ref<Node> clearBtn;

    void Bind(Fields& f) override {
        f("operateNum", operateNum)("ResultNum", WinResult)("cells", cells)("resultPos", resultPos);
        f("smoothTime", smoothTime)("curLv", curLv)
            .Optional("clearCell", clearCell)
            .Optional("clearBtn", clearBtn);
    }
    void Start() override {
        NumberPuzzle::Start();
        InitLimitCells(cells);
        if (std::ssize(cells) != WinResult || resultPos.size() < cells.size()) {
            Log::Error("Level {} needs {} pieces and a place for each", curLv, WinResult);
        }
    }
    void Init() override {
        NumberPuzzle::Init();
        Deactivate(resultPos);
        PutHome(cells);
        if (clearBtn) PutHome(clearBtn);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (curLv == kLooseKeyLevel && cell && cell == clearCell) operateNum->ClearNum(0);
    }
    void OnRight() override {
        SolveThen({}, {this, [this] { StartRoutine(LineUp()); }});
    }

    Routine LineUp() {
        for (std::size_t i = 0; i < std::min(cells.size(), resultPos.size()); ++i) {
            Routine slide = MoveTo(cells[i], resultPos[i], smoothTime);
            co_yield slide;
            resultPos[i]->SetActive(true);
            if (const auto labels = resultPos[i]->GetAllBelow<Text>(); !labels.empty()) {
                labels.front()->SetText(std::to_string(i + 1));
            }
        }
        StartRoutine(WaitWin(1));
    }
};
TRICKLET_COMPONENT(Level_12);

}  // namespace tricklet
