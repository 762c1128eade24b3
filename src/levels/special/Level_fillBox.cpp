#include <sstream>

#include "level/cells/FillBoxLimit.h"
#include "level/cells/FillCell.h"
#include "level/help/HelperManager.h"
#include "levels/kit/TrialPuzzle.h"

namespace tricklet {

/// A sample of another game: fill a 5 x 5 grid so that every row and column has the runs its clue gives.
/// Once all ten clues hold, a button offers that game, and 3 s later a next button leads on to the win
/// screen.
///
/// `fillCells` are the squares row by row from the top, `guideQuads` a small picture of the grid in the same
/// order, `fillLimitRow` and `fillLimitCol` the clues from the top and from the left.
class Level_fillBox : public TrialPuzzle {
    static constexpr int kSize = 5;
    static constexpr auto kTrialKey = "fillbox";
    static constexpr std::array<std::string_view, kSize> kRowLimit{"2,2", "3,1", "5", "3", "1"};
    static constexpr std::array<std::string_view, kSize> kColLimit{"3", "4", "4", "1,2", "3"};
    /// The squares filled at the start: the top row but its middle.
    static constexpr std::array kFilledAtStart{0, 1, 3, 4};

    Ref<Node> maskImg;
    std::vector<Ref<FillCell>> fillCells;
    std::vector<Ref<Node>> guideQuads;
    std::vector<Ref<FillBoxLimit>> fillLimitRow, fillLimitCol;
    Ref<Image> LTImg;

    bool listening = false;
    int winCheck = 0;

    void Bind(Fields& f) override {
        TrialPuzzle::Bind(f);
        f("maskImg", maskImg)("fillCells", fillCells)("guideQuads", guideQuads);
        f("fillLimitRow", fillLimitRow)("fillLimitCol", fillLimitCol)("LTImg", LTImg);
        f.State("winCheck", winCheck);
    }
    void Start() override {
        for (const Ref<FillCell>& cell : fillCells)
            cell->ChangeValueAction.Connect(this, [this] { UpdateFillBox(); });
        StartOffer(kTrialKey);
        UpdateFillBox();
    }
    void Init() override {
        HideOffer();
        Puzzle::Init();
        const int count = static_cast<int>(fillCells.size() + fillLimitRow.size() + fillLimitCol.size() + 1);
        const std::vector<Sprite> sprites = HelperManager::I().GetRandomSprites(count, SpriteSet::FillBox);
        std::size_t index = 0;
        for (std::size_t k = 0; k < fillCells.size(); ++k) {
            fillCells[k]->index = static_cast<int>(k) + 1;
            fillCells[k]->Init(0, sprites.at(index++));
        }
        if (!std::exchange(listening, true)) {
            for (const Ref<FillCell>& cell : fillCells)
                cell->ChangeValueActionInt.Connect(this, [this](int i) { ChangeBox(i); });
        }
        for (std::size_t r = 0; r < fillLimitRow.size(); ++r)
            fillLimitRow[r]->Init(sprites.at(index++), Numbers(kRowLimit.at(r)));
        for (std::size_t c = 0; c < fillLimitCol.size(); ++c)
            fillLimitCol[c]->Init(sprites.at(index++), Numbers(kColLimit.at(c)));
        LTImg->SetSprite(sprites.at(index));
        for (const int k : kFilledAtStart) fillCells.at(k)->Init(1);
        maskImg->SetActive(false);
    }

    static std::vector<int> Numbers(std::string_view clue) {
        std::vector<int> numbers;
        std::istringstream parts{std::string(clue)};
        for (std::string part; std::getline(parts, part, ',');) numbers.push_back(std::stoi(part));
        return numbers;
    }
    void ChangeBox(int i) {
        if (i >= 1) {
            guideQuads.at(i - 1)->SetActive(true);
        } else {
            guideQuads.at(-i - 1)->SetActive(false);
        }
    }

    // Judging the clues

    std::array<int, kSize> Line(bool row, int n) const {
        std::array<int, kSize> line{};
        for (int k = 0; k < kSize; ++k) line[k] = fillCells.at(row ? n * kSize + k : k * kSize + n)->value;
        return line;
    }
    static bool Holds(const std::array<int, kSize>& line, const std::vector<int>& clue, bool row) {
        if (clue.size() == 1) {
            const int v = clue[0];
            if (row && v == 1) return std::ranges::count(line, 1) == 1;
            for (int start = 0, run = 0; start <= kSize; ++start) {
                if (start < kSize && line[start] == 1) {
                    ++run;
                    continue;
                }
                if (run == v) return true;
                run = 0;
            }
            return false;
        }
        // Two runs: the first ends at an empty square with the count at its length; the count then starts
        // again and must end at the second's.
        bool found = false;
        int count = 0;
        for (const int filled : line) {
            if (filled == 1) {
                ++count;
            } else if (count == clue.at(0)) {
                found = true;
                count = 0;
            }
        }
        return found && count == clue.at(1);
    }
    void UpdateFillBox() {
        winCheck = 0;
        for (int n = 0; n < std::ssize(fillLimitRow); ++n) Judge(fillLimitRow[n], Line(true, n), true);
        for (int n = 0; n < std::ssize(fillLimitCol); ++n) Judge(fillLimitCol[n], Line(false, n), false);
        if (winCheck < 2 * kSize || win) return;
        maskImg->SetActive(true);
        SolveThen(content, {this, [this] { Win(); }});
    }
    void Judge(const Ref<FillBoxLimit>& clue, const std::array<int, kSize>& line, bool row) {
        const bool holds = Holds(line, clue->values, row);
        clue->UpdateMark(holds);
        winCheck += holds ? 1 : 0;
    }
};
TRICKLET_COMPONENT(Level_fillBox);

}  // namespace tricklet
