#include <cmath>
#include <map>

#include "app/ui/OptionsPool.h"
#include "level/cells/NumsCell.h"
#include "levels/kit/TrialPuzzle.h"

namespace tricklet {

/// A sample of another game: join each pair of equal numbers n by one stroke through exactly n squares side
/// by side, one pair at a time. The centre square `sixFalseCell` is a trap for the pair of sixes: every way
/// through it leaves the sevens no room, so it sends the player back to the first pair. Once every pair is
/// joined, a button offers that game, and 3 s later a next button leads on to the win screen.
///
/// `fillCells` are the 25 squares row by row from the top; `marks` one sign per pair, the sixth for the
/// trap.
class Level_nums : public TrialPuzzle {
    static constexpr int kSize = 5, kSteps = 5, kTrapStep = 3, kTrapMark = 5;
    static constexpr float kWinAfter = 1, kRestartAfter = 1;
    static constexpr auto kTrialKey = "nums";
    using Grid = std::array<std::array<int, kSize>, kSize>;
    /// By row from the top: -1 blocked, 0 free, else the number.
    static constexpr Grid kInitNums{
        {{-1, 7, -1, 6, -1}, {7, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {3, 3, 0, 6, 3}, {0, 3, 3, 3, 0}}};
    /// The pair that each number belongs to.
    static constexpr Grid kInitSteps{
        {{-1, 4, -1, 3, -1}, {4, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}, {0, 2, -1, 3, 1}, {-1, 0, 2, 1, -1}}};

    Ref<Node> maskImg, lineParent, arrowTran;
    std::vector<Ref<NumsCell>> fillCells;
    Ref<NumsCell> sixFalseCell;
    Color colYellow, colGray, colRed;
    std::vector<Ref<Node>> marks;
    Sprite circleSp, quadSp;
    OptionsPool<Image> linePool;
    float lineOff = 10;

    std::vector<Ref<Image>> lineList;
    int curStep = 0;
    std::vector<Ref<NumsCell>> numsCellList;
    bool canSelect = false, held = false;
    std::map<int, std::vector<Ref<NumsCell>>> stepDic;
    Ref<Node> startRect, endRect;

    void Bind(Fields& f) override {
        TrialPuzzle::Bind(f);
        f("maskImg", maskImg)("fillCells", fillCells)("lineObj", linePool);
        f("sixFalseCell", sixFalseCell)("colYellow", colYellow)("colGray", colGray)("colRed", colRed);
        f("marks", marks)("circleSp", circleSp)("quadSp", quadSp)("lineParent", lineParent);
        f("arrowTran", arrowTran)("lineOff", lineOff);
        f.State("curStep", curStep);
    }
    void Start() override {
        StartOffer(kTrialKey);
        for (Ref<Node>* rect : {&startRect, &endRect}) {
            if (*rect) continue;
            *rect = content->CreateChild("pathEnd");
            (*rect)->SetSize({1, 1});
        }
    }
    void Init() override {
        HideOffer();
        Deactivate(marks);
        Puzzle::Init();
        curStep = 0;
        // A new try begins with no path, and no pair left over from the last.
        ClearLine();
        numsCellList.clear();
        stepDic.clear();
        for (int k = 0; k < std::ssize(fillCells); ++k) {
            const int row = k / kSize, column = k % kSize;
            const int n = kInitNums.at(row).at(column), s = kInitSteps.at(row).at(column);
            NumsCell& cell = *fillCells[k];
            cell.Init(n, s, {column, row});
            if (n == -1 && s == -1) {
                cell.UpdateView(colYellow, quadSp);
            } else if (n >= 3 && s > 1) {
                cell.UpdateView(colRed, circleSp);
            } else if (n == 3 && s <= 1) {
                cell.UpdateView(colYellow, circleSp);
            } else {
                cell.UpdateView(colGray, circleSp);
            }
            if (s >= 0) stepDic[s].push_back(fillCells[k]);
        }
        maskImg->SetActive(false);
        canSelect = false;
        ShowStep();
        arrowTran->SetActive(false);
    }

    Color StepColour(int step) const { return step <= 1 ? colYellow : colRed; }

    void ShowStep() {
        if (curStep >= kSteps) {
            maskImg->SetActive(true);
            Solve(content, kWinAfter);
            return;
        }
        for (const Ref<NumsCell>& cell : stepDic[curStep]) cell->UpdateText(cell->value);
    }

    // Drawing a path

    void OnUpdate() override {
        Puzzle::OnUpdate();
        const bool wasHeld = std::exchange(held, Input::I().IsPointerHeld());
        if (held) {
            if (const Ref<NumsCell> cell = UiHitted<NumsCell>(Input::I().Pointer(), 0)) Reach(cell);
        } else if (wasHeld) {
            Release();
        }
    }
    void Reach(const Ref<NumsCell>& cell) {
        if (cell->step == curStep) canSelect = true;
        if (!numsCellList.empty() && std::ssize(numsCellList) == numsCellList.front()->value)
            canSelect = false;
        if (!canSelect || (cell->value != 0 && cell->step != curStep)) return;
        if (!numsCellList.empty() && !IsAdjoin(*numsCellList.back(), *cell)) return;
        if (std::ranges::count(numsCellList, cell) > 0) return;
        numsCellList.push_back(cell);
        cell->UpdateView(StepColour(curStep), quadSp);
        DrawLine();
    }
    void Release() {
        ClearLine();
        if (!numsCellList.empty()) {
            const NumsCell& first = *numsCellList.front();
            if (std::ssize(numsCellList) == first.value && numsCellList.back()->step == first.step) {
                Complete();
            } else {
                for (const Ref<NumsCell>& cell : numsCellList) {
                    cell->UpdateView(cell->value == 0 ? colGray : StepColour(curStep), circleSp);
                }
            }
            numsCellList.clear();
        }
        canSelect = false;
    }
    void Complete() {
        for (const Ref<NumsCell>& cell : numsCellList) {
            cell->UpdateView(StepColour(curStep), quadSp);
            cell->value = -1;
        }
        if (curStep != kTrapStep) {
            marks.at(curStep)->SetActive(true);
        } else if (std::ranges::count(numsCellList, sixFalseCell) > 0) {
            maskImg->SetActive(true);
            mask = true;
            marks.at(kTrapMark)->SetActive(true);
            Fail(content, {this, [this] { StartRoutine(WaitInit(kRestartAfter)); }});
        } else {
            marks.at(kTrapStep)->SetActive(true);
        }
        ++curStep;
        ShowStep();
    }

    static bool IsAdjoin(const NumsCell& a, const NumsCell& b) {
        const auto [c1, r1] = a.arrayPos;
        const auto [c2, r2] = b.arrayPos;
        return (r1 == r2 && std::abs(c1 - c2) == 1) || (c1 == c2 && std::abs(r1 - r2) == 1);
    }
    static bool IsLiner(const NumsCell& a, const NumsCell& b) {
        return a.arrayPos.row == b.arrayPos.row || a.arrayPos.column == b.arrayPos.column;
    }

    /// The whole path, one segment to each straight stretch.
    void DrawLine() {
        if (numsCellList.size() < 2) return;
        ClearLine();
        Ref<NumsCell> start = numsCellList.front(), current = numsCellList[1];
        for (std::size_t k = 2; k < numsCellList.size(); ++k) {
            const Ref<NumsCell> next = numsCellList[k];
            if (!IsLiner(*start, *next)) {
                DrawLine(start->GetNode(), current->GetNode());
                start = current;
            }
            current = next;
        }
        DrawLine(start->GetNode(), numsCellList.back()->GetNode());
    }
    void DrawLine(const Node& from, const Node& to) {
        const Ref<Image> segment = linePool.PopOne();
        Node& node = segment->GetNode();
        node.SetParent(lineParent);
        node.SetScale(1);
        node.SetActive(true);
        startRect->SetPosition(from.Position());
        endRect->SetPosition(to.Position());
        const Vec2 span = endRect->AnchoredPosition() - startRect->AnchoredPosition();
        node.SetSize({span.Length() + lineOff, node.Size().y});
        const float angle = std::atan2(span.y, span.x) * kDegreesPerRadian;
        node.SetRotation(angle);
        node.SetPosition((from.Position() + to.Position()) * 0.5f);
        lineList.push_back(segment);
        arrowTran->SetActive(true);
        arrowTran->SetPosition(to.Position());
        arrowTran->SetRotation(angle - 90);
    }
    void ClearLine() {
        for (const Ref<Image>& segment : lineList) {
            segment->GetNode().SetActive(false);
            linePool.PushOne(segment);
        }
        lineList.clear();
        arrowTran->SetActive(false);
    }

    /// The grid is cleared of its signs and numbers before the offer shows.
    void Win(std::optional<Vec2> /*para*/ = {}) override {
        Deactivate(marks);
        for (const Ref<NumsCell>& cell : fillCells) cell->UpdateText(0);
        TrialPuzzle::Win();
    }
};
TRICKLET_COMPONENT(Level_nums);

}  // namespace tricklet
