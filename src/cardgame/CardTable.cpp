/*
 * Runs one card-matching game as plain state: it checks the map list, deals a map into heaps and
 * stacked board cells, and moves cards between those, the bar and the set-aside stacks.
 * `allBlocks_` owns the cards and the other lists point into it, so a new deal empties them all.
 * `Deal` relies on the checks of `FaultOf` for its divisors and indexes. In play, `Take` follows
 * `CanTake`, and `Evaluate` then clears triples from the bar. `Undo` reverses a `Take` through the
 * fields that keep a card's origin.
 */
#include "cardgame/CardTable.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/Log.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet {
namespace {

// Does nothing when the item is absent, so callers need not check first.
template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    std::erase(list, item);
}

}  // namespace

// A bound of 1 or less gives 0 but still advances the state, so such a call also shifts the
// numbers drawn after it.
int HBRandom::Next(int n) {
    // A 64-bit linear congruential step; the high bits are the good ones.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return n <= 1 ? 0 : static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
}

void BlockPosData::Bind(Kestrel::JsonFields& f) { f("pos", pos)("layout", layout); }

void HBMapConfig::Bind(Kestrel::JsonFields& f) {
    f("Layers", Layers)("RandomBlocks", RandomBlocks)("RBDatas", RBDatas)("TypeNum", TypeNum)("ID", ID);
}

int HBMapConfig::BoardCardCount() const {
    int count = 0;
    for (const auto& grid : Layers) {
        for (const auto& row : grid) count += static_cast<int>(std::ranges::count(row, 1));
    }
    return count;
}

int HBMapConfig::TopLayerCardCount() const {
    for (const auto& grid : std::views::reverse(Layers)) {
        int count = 0;
        for (const auto& row : grid) count += static_cast<int>(std::ranges::count(row, 1));
        if (count > 0) return count;
    }
    return 0;
}

namespace {

std::optional<std::string> FaultOfMap(const HBMapConfig& map, std::optional<int> pictures) {
    // Comes first because TypeNum is part of the divisor further down, where 0 would divide by
    // zero.
    if (map.TypeNum <= 0) return fmt::format("TypeNum is {}; a map needs at least one face", map.TypeNum);
    if (pictures && map.TypeNum > *pictures) {
        return fmt::format("TypeNum is {}, and there are only {} card pictures", map.TypeNum, *pictures);
    }
    for (std::size_t layer = 0; layer < map.Layers.size(); ++layer) {
        const auto& grid = map.Layers[layer];
        if (grid.size() > CardTable::MaxRow) {
            return fmt::format("layer {} has {} rows, and the board {}", layer, grid.size(),
                               CardTable::MaxRow);
        }
        for (const auto& row : grid) {
            if (row.size() > CardTable::MaxCol) {
                return fmt::format("layer {} has a row of {} columns, and the board {}", layer, row.size(),
                                   CardTable::MaxCol);
            }
        }
    }
    if (map.RBDatas.size() != map.RandomBlocks.size()) {
        return fmt::format("{} heaps in RandomBlocks, and {} in RBDatas", map.RandomBlocks.size(),
                           map.RBDatas.size());
    }
    for (std::size_t heap = 0; heap < map.RBDatas.size(); ++heap) {
        const BlockPosData& data = map.RBDatas[heap];
        if (map.RandomBlocks[heap] < 0)
            return fmt::format("heap {} holds {} cards", heap, map.RandomBlocks[heap]);
        // The size test stands first, so a short `pos` is refused before its elements are read.
        if (data.pos.size() < 2 || data.pos[0] < 0 || data.pos[0] >= CardTable::MaxRow || data.pos[1] < 0 ||
            data.pos[1] >= CardTable::MaxCol) {
            return fmt::format("heap {} is anchored outside the board", heap);
        }
        if (data.layout < 0 || data.layout > 3)
            return fmt::format("heap {} has layout {}", heap, data.layout);
    }
    int cards = map.BoardCardCount();
    for (const int count : map.RandomBlocks) cards += count;
    if (cards == 0) return std::string("it has no cards");
    // Without heaps `Deal` has nowhere to put extra cards, so the board alone must come out even:
    // with 12 faces, 72 cards pass and 80 do not.
    if (map.RandomBlocks.empty() && cards % (CardTable::ComposeNum * map.TypeNum) != 0) {
        return fmt::format("{} cards are no multiple of 3 x {} faces, and there is no heap for the rest",
                           cards, map.TypeNum);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FaultOf(const std::vector<HBMapConfig>& maps, std::optional<int> pictures) {
    if (maps.size() < 2) return fmt::format("it holds {} maps, and a day plays two", maps.size());
    for (std::size_t index = 0; index < maps.size(); ++index) {
        if (auto fault = FaultOfMap(maps[index], pictures)) {
            return fmt::format("map {} (\"{}\"): {}", index, maps[index].ID, *fault);
        }
    }
    // The pointing hand of a first game points at the third card of the top layer.
    if (maps[0].TopLayerCardCount() < 3) {
        return fmt::format("the top layer of the first map holds {} cards, and needs 3",
                           maps[0].TopLayerCardCount());
    }
    return std::nullopt;
}

std::vector<HBMapConfig> ReadMapConfigs(std::string_view text, std::optional<int> pictures) {
    const auto maps = Kestrel::JsonUtils::ToObject<std::vector<HBMapConfig>>(text);
    if (!maps) throw Error("the map list is no list of maps");
    if (auto fault = FaultOf(*maps, pictures)) throw Error("the map list is wrong: {}", *fault);
    return *maps;
}

// Visits the top card of up to nine cells, the given one included, clipped at the board's edges.
// Linking tops is enough, since a card deeper in a stack is covered by the one above it in the
// same cell.
template <class Visit>
void CardTable::ForNeighbourTops(int row, int column, Visit visit) {
    for (int i = std::max(row - 1, 0); i <= std::min(row + 1, MaxRow - 1); ++i) {
        for (int j = std::max(column - 1, 0); j <= std::min(column + 1, MaxCol - 1); ++j) {
            const auto& stack = Cell(i, j).Blocks();
            if (!stack.empty()) visit(*stack.back());
        }
    }
}

// `faces` must hold at least `map.TypeNum` entries, since they are indexed unchecked. The order of
// the draws, faces first and then each heap, is part of what a seed reproduces.
void CardTable::Deal(const HBMapConfig& map, std::vector<CardFace> faces, HBRandom& random) {
    allBlocks_.clear();
    chessBoard_.assign(std::size_t{MaxRow} * MaxCol, {});
    randomBlocksVal_.clear();
    slotAreaVal_.clear();
    opHistory_.clear();
    for (auto& stack : removeBlocks_) stack.clear();
    completedNum_ = 0;

    std::vector<int> heaps = map.RandomBlocks;
    int n = map.BoardCardCount();
    for (const int count : heaps) n += count;
    const int unit = ComposeNum * map.TypeNum;
    int total = n;
    // Rounds the total up to a multiple of three per face and spreads the surplus over the heaps.
    // With 12 faces and 100 cards the total becomes 108; of three heaps, two get ceil(8 / 3) = 3
    // and the last takes the remaining 2.
    if (n % unit != 0) {
        total = (n / unit + 1) * unit;
        int surplus = total - n;
        const int step =
            static_cast<int>(std::ceil(static_cast<double>(surplus) / static_cast<double>(heaps.size())));
        for (std::size_t j = 0; j < heaps.size(); ++j) {
            const int given = j + 1 == heaps.size() ? surplus : std::min(step, surplus);
            heaps[j] += given;
            surplus -= given;
        }
    }

    Shuffle(faces, random);
    for (int j = 0; j < total; ++j) {
        auto card = std::make_unique<BlockType>();
        card->id = j;
        // Faces repeat in a cycle of TypeNum and the total is a multiple of 3 x TypeNum, so each
        // face comes in threes: 108 cards with 12 faces make nine of each.
        const CardFace& face = faces[static_cast<std::size_t>(j % map.TypeNum)];
        card->type = face.name;
        card->sprite = face.sprite;
        allBlocks_.push_back(std::move(card));
    }

    int k = 0;
    for (std::size_t j = 0; j < heaps.size(); ++j) {
        std::vector<BlockType*>& heap = randomBlocksVal_.emplace_back();
        for (int end = k + heaps[j]; k < end; ++k) {
            allBlocks_[k]->excessIndex = static_cast<int>(j);
            heap.push_back(allBlocks_[k].get());
        }
        Shuffle(heap, random);
    }

    for (std::size_t layer = 0; layer < map.Layers.size(); ++layer) {
        const auto& grid = map.Layers[layer];
        for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
            for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
                if (grid[r][c] != 1) continue;
                BlockType& card = *allBlocks_.at(k++);
                card.pos = {r, c};
                card.layer = static_cast<int>(layer);
                // The links must be made before the push, or the card would find itself as the top
                // of its own cell.
                GenLevelRelation(card, r, c);
                Cell(r, c).Blocks().push_back(&card);
            }
        }
    }
}

void CardTable::GenLevelRelation(BlockType& card, int row, int column) {
    ForNeighbourTops(row, column, [&card](BlockType& top) {
        card.higherThanBlocks.push_back(&top);
        top.lowerThanBlocks.push_back(&card);
    });
}

// Reverses `GenLevelRelation` for a card that nothing covers. The card leaves its stack first, so
// the visit does not meet it; a neighbour that loses its last cover becomes free.
void CardTable::RepairLowerThanBlocks(BlockType& card) {
    auto& stack = Cell(card.pos.first, card.pos.second).Blocks();
    Erase(stack, &card);
    ForNeighbourTops(card.pos.first, card.pos.second, [&card](BlockType& top) {
        Erase(card.higherThanBlocks, &top);
        Erase(top.lowerThanBlocks, &card);
    });
}

bool CardTable::IsFree(const BlockType& card) const {
    // Cards in the bar keep their origin fields, and a taken board card has no covers, so without
    // this test it would pass as free.
    if (card.status != 0) return false;
    if (card.InHeap()) {
        const auto& heap = randomBlocksVal_.at(card.excessIndex);
        return !heap.empty() && heap.back() == &card;
    }
    if (card.SetAside()) {
        const auto& stack = removeBlocks_.at(card.removeIndex);
        return !stack.empty() && stack.back() == &card;
    }
    return card.lowerThanBlocks.empty();
}

// `Take` enters a card in the bar at once, so cards still flying there count against the seven
// places.
bool CardTable::CanTake(const BlockType& card) const { return slotAreaVal_.size() < SlotNum && IsFree(card); }

// Pops the source unchecked, so the card must be the top one, as `CanTake` makes sure. The origin
// fields stay as they are for `Undo`, and `operateFlag` is left alone.
void CardTable::Take(BlockType& card) {
    if (card.InHeap()) {
        randomBlocksVal_[card.excessIndex].pop_back();
    } else if (card.SetAside()) {
        removeBlocks_[card.removeIndex].pop_back();
    } else {
        RepairLowerThanBlocks(card);
    }
    if (!std::ranges::count(opHistory_, &card)) opHistory_.push_back(&card);
    // `base()` of the reverse match points one past it, so the card lands right behind its kind:
    // an A taken into A B A C gives A B A A C. With no match it goes to the end.
    const auto last =
        std::ranges::find_if(slotAreaVal_.rbegin(), slotAreaVal_.rend(),
                             [&card](const BlockType* slot) { return slot->type == card.type; });
    slotAreaVal_.insert(last == slotAreaVal_.rend() ? slotAreaVal_.end() : last.base(), &card);
    card.status = 1;
}

CardTable::Evaluation CardTable::Evaluate() {
    Evaluation result;
    std::vector<std::string> matched;
    for (BlockType* x : slotAreaVal_) {
        // A face clears at most one triple per call; further cards of it stay in the bar.
        if (x->operateFlag || std::ranges::count(matched, x->type)) continue;
        std::vector<BlockType*> group{x};
        for (BlockType* other : slotAreaVal_) {
            if (group.size() == ComposeNum) break;
            if (!other->operateFlag && other->type == x->type && !std::ranges::count(group, other)) {
                group.push_back(other);
            }
        }
        if (group.size() == ComposeNum) {
            matched.push_back(x->type);
            result.cleared.insert(result.cleared.end(), group.begin(), group.end());
        }
    }
    // Cleared cards leave in bar order.
    std::ranges::stable_sort(result.cleared, {}, [this](const BlockType* card) {
        // The lookup needs the bar intact, so the sort precedes the erasing below. For a bar of A
        // B A B A B it turns the groups A A A B B B back into the mixed order.
        return std::ranges::find(slotAreaVal_, card) - slotAreaVal_.begin();
    });
    for (BlockType* card : result.cleared) {
        card->status = 2;
        card->operateFlag = false;
        Erase(opHistory_, card);
        Erase(slotAreaVal_, card);
    }
    completedNum_ += static_cast<int>(result.cleared.size());
    // Flying cards are left out, so seven cards in the bar do not make it full until all have
    // landed.
    result.resting = static_cast<int>(std::ranges::count(slotAreaVal_, false, &BlockType::operateFlag));
    return result;
}

BlockType* CardTable::Undo() {
    const auto newest = std::ranges::find_if(opHistory_.rbegin(), opHistory_.rend(),
                                             [](const BlockType* card) { return !card->operateFlag; });
    if (newest == opHistory_.rend()) return nullptr;
    BlockType& card = **newest;
    card.status = 0;
    // The origin fields tell where the card goes. A board card is linked again before the push, as
    // in `Deal`.
    if (card.InHeap()) {
        randomBlocksVal_[card.excessIndex].push_back(&card);
    } else if (card.SetAside()) {
        removeBlocks_[card.removeIndex].push_back(&card);
    } else {
        GenLevelRelation(card, card.pos.first, card.pos.second);
        Cell(card.pos.first, card.pos.second).Blocks().push_back(&card);
    }
    Erase(slotAreaVal_, &card);
    Erase(opHistory_, &card);
    return &card;
}

// Card `i` from the front goes to stack `i`, so a bar of two fills only stacks 0 and 1. A flying
// card is moved as well and then counts as resting.
std::vector<BlockType*> CardTable::ThreeOut() {
    std::vector<BlockType*> moved;
    for (int i = 0; i < ComposeNum && !slotAreaVal_.empty(); ++i) {
        BlockType& card = *slotAreaVal_.front();
        slotAreaVal_.erase(slotAreaVal_.begin());
        card.status = 0;
        card.operateFlag = false;
        // Overwrites the old origin: if the card is taken again and undone, it returns to its
        // set-aside stack, not to the board or heap.
        card.excessIndex = -1;
        card.removeIndex = i;
        Erase(opHistory_, &card);
        removeBlocks_[i].push_back(&card);
        moved.push_back(&card);
    }
    return moved;
}

// The faces are permuted, not drawn anew, so the count of each face stays the same and triples
// still come out even. Positions and links are untouched.
void CardTable::ShuffleFaces(HBRandom& random) {
    std::vector<BlockType*> selection;
    for (const auto& card : allBlocks_) {
        if (card->status == 0) selection.push_back(card.get());
    }
    std::vector<CardFace> faces;
    faces.reserve(selection.size());
    for (const BlockType* card : selection) faces.push_back({card->type, card->sprite});
    Shuffle(faces, random);
    for (std::size_t k = 0; k < selection.size(); ++k) {
        selection[k]->type = faces[k].name;
        selection[k]->sprite = faces[k].sprite;
    }
    opHistory_.clear();
}

}  // namespace tricklet
