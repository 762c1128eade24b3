#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// The generator that deals and shuffles: the same seed gives the same game on every machine.
class HBRandom {
public:
    explicit HBRandom(std::uint32_t seed) : state_(seed) {}
    /// From 0 up to but not including `n`.
    int Next(int n);

private:
    std::uint64_t state_;
};

/// Swaps from the end, each element with one at or before it.
template <class List>
void Shuffle(List& list, HBRandom& random) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int j = random.Next(n);
        --n;
        std::swap(list[n], list[j]);
    }
}

/// Where a side heap lies: its anchor cell [row, column], and which way it fans out (0 right, 1 left,
/// 2 up, 3 down).
struct BlockPosData {
    std::vector<int> pos;
    int layout = 0;

    void Bind(Kestrel::JsonFields& f);
};

/// One layout of the map list.
struct HBMapConfig {
    /// Bottom layer first; each a grid [row][column] where 1 places a card.
    std::vector<std::vector<std::vector<int>>> Layers;
    /// Cards of each side heap before the deal rounds the total up.
    std::vector<int> RandomBlocks;
    std::vector<BlockPosData> RBDatas;
    int TypeNum = 0;
    std::string ID;

    void Bind(Kestrel::JsonFields& f);
    /// Cells equal to 1 over all layers.
    int BoardCardCount() const;
    /// Cards in the highest layer that has any.
    int TopLayerCardCount() const;
};

/// The map list's text, read and judged: throws `Error` with what is wrong with it. `pictures` is the
/// number of card faces there are, when known.
std::vector<HBMapConfig> ReadMapConfigs(std::string_view text, std::optional<int> pictures = {});
/// What is wrong with a map list, if anything.
std::optional<std::string> FaultOf(const std::vector<HBMapConfig>& maps, std::optional<int> pictures);

/// One card.
struct BlockType {
    /// Flying to its place in the bar.
    bool operateFlag = false;
    /// Its place in the deal.
    int id = 0;
    /// Board cell: row, column.
    std::pair<int, int> pos;
    int layer = 0;
    /// Cards match when these are equal.
    std::string type;
    /// Index of its face in the game's card pictures.
    int sprite = 0;
    /// 0 on the board, in a heap or set aside; 1 in the bar; 2 cleared.
    int status = 0;
    /// -2 on the board, -1 set aside by three out, else the side heap it came from.
    int excessIndex = -2;
    /// Which of the three set-aside stacks holds it.
    int removeIndex = 0;
    /// The cards that it lies on.
    std::vector<BlockType*> higherThanBlocks;
    /// The cards that lie on it: none, and it can be taken.
    std::vector<BlockType*> lowerThanBlocks;

    bool OnBoard() const { return excessIndex == -2; }
    bool SetAside() const { return excessIndex == -1; }
    bool InHeap() const { return excessIndex >= 0; }
};

/// One cell of the board: its cards from the bottom.
struct ChessBoardUnitType {
    std::vector<BlockType*> blocks;

    std::vector<BlockType*>& Blocks() { return blocks; }
};

/// A face that the deal hands out: its picture's name and index.
struct CardFace {
    std::string name;
    int sprite = 0;
};

/// One game: the board, the side heaps, the bar of seven and the set-aside area, and the rules that
/// move cards between them. It knows nothing of widgets or flights, only of cards that are resting
/// (`operateFlag` false) and cards that are not.
class CardTable {
public:
    static constexpr int MaxRow = 21, MaxCol = 13, SlotNum = 7, ComposeNum = 3, RemoveStacks = 3;

    /// Deals `map` with the faces of `faces`, which it shuffles first; the heaps are shuffled too.
    void Deal(const HBMapConfig& map, std::vector<CardFace> faces, HBRandom& random);

    int TotalBlockNum() const { return static_cast<int>(allBlocks_.size()); }
    int CompletedNum() const { return completedNum_; }
    bool IsCleared() const { return completedNum_ == TotalBlockNum(); }
    const std::vector<std::unique_ptr<BlockType>>& AllBlocks() const { return allBlocks_; }
    BlockType& Block(int id) const { return *allBlocks_.at(id); }
    const std::vector<std::vector<BlockType*>>& Heaps() const { return randomBlocksVal_; }
    const std::vector<BlockType*>& Slots() const { return slotAreaVal_; }
    const std::vector<BlockType*>& History() const { return opHistory_; }
    const std::array<std::vector<BlockType*>, RemoveStacks>& RemoveBlocks() const { return removeBlocks_; }
    ChessBoardUnitType& Cell(int row, int column) { return chessBoard_.at(row * MaxCol + column); }

    /// Whether a tap may take it: the top of its heap or stack, or a board card that nothing covers.
    bool IsFree(const BlockType& card) const;
    /// Free, resting outside the bar, and the bar has room.
    bool CanTake(const BlockType& card) const;
    /// Takes a card that `CanTake` allows into the bar, after the last of its face.
    void Take(BlockType& card);

    struct Evaluation {
        /// The cards that matched, in bar order; they are already out of the game.
        std::vector<BlockType*> cleared;
        /// Resting cards left in the bar.
        int resting = 0;
        /// Seven resting cards without three alike: the game is lost unless something frees the bar.
        bool Full() const { return resting >= SlotNum; }
    };
    /// Clears every face that has three resting cards in the bar.
    Evaluation Evaluate();

    /// Puts the newest tapped card that is not flying back where it came from; none when there is none.
    BlockType* Undo();
    /// Moves up to three cards from the front of the bar to the set-aside stacks 0, 1, 2.
    std::vector<BlockType*> ThreeOut();
    /// Deals the faces of every card outside the bar anew. What is free stays free; undo forgets.
    void ShuffleFaces(HBRandom& random);

private:
    void GenLevelRelation(BlockType& card, int row, int column);
    void RepairLowerThanBlocks(BlockType& card);
    template <class Visit>
    void ForNeighbourTops(int row, int column, Visit visit);

    std::vector<std::unique_ptr<BlockType>> allBlocks_;
    std::vector<ChessBoardUnitType> chessBoard_;
    std::vector<std::vector<BlockType*>> randomBlocksVal_;
    std::vector<BlockType*> slotAreaVal_, opHistory_;
    std::array<std::vector<BlockType*>, RemoveStacks> removeBlocks_;
    int completedNum_ = 0;
};

}  // namespace tricklet
