/*
 * Looks for an order of taps that clears a card table, by depth-first search with backtracking.
 * The constructor turns the table into numbered faces, a list of blockers for each card and the
 * bar's contents, and the search then works on these alone. `Step` tries the free cards from the
 * most promising down, calls itself after each tap and undoes the tap when that leads nowhere.
 * Positions that failed are remembered, which avoids repeats and also limits the effort.
 */
#include "cardgame/CardSolver.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace tricklet {
namespace {

/// A set of cards as bits.
struct Taken {
    std::vector<std::uint64_t> words;

    bool Has(int id) const { return (words[id / 64] >> (id % 64) & 1) != 0; }
    // Toggles, so the same call takes a card and puts it back. Card 70 is bit 6 of word 1.
    void Flip(int id) { words[id / 64] ^= std::uint64_t{1} << (id % 64); }
    bool operator==(const Taken&) const = default;
};

struct TakenHash {
    std::size_t operator()(const Taken& taken) const {
        std::size_t hash = 1469598103934665603ULL;
        for (const std::uint64_t word : taken.words) hash = (hash ^ word) * 1099511628211ULL;
        return hash;
    }
};

class Search {
public:
    Search(const CardTable& table, int maxStates) : maxStates_(maxStates) {
        const int count = table.TotalBlockNum();
        blockers_.resize(count);
        face_.resize(count);
        taken_.words.assign((count + 63) / 64, 0);
        std::map<std::string, int> faces;
        for (const auto& card : table.AllBlocks()) {
            // Gives each face the next number when it is first met and the same one afterwards.
            // Card ids serve as indices, so they must run from 0 to the count less one.
            face_[card->id] = faces.try_emplace(card->type, static_cast<int>(faces.size())).first->second;
            if (card->status != 0) taken_.Flip(card->id);
            if (card->OnBoard()) {
                for (const BlockType* over : card->lowerThanBlocks) blockers_[card->id].push_back(over->id);
            }
        }
        // A heap's card waits for the ones above it; so does a set-aside stack's.
        const auto chain = [this](const std::vector<BlockType*>& stack) {
            for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
                for (std::size_t above = i + 1; above < stack.size(); ++above) {
                    // The end of the list is the top. In a stack a, b, c, card a waits for b and
                    // c, b for c, and c is free.
                    blockers_[stack[i]->id].push_back(stack[above]->id);
                }
            }
        };
        for (const auto& heap : table.Heaps()) chain(heap);
        for (const auto& stack : table.RemoveBlocks()) chain(stack);
        inBar_.assign(faces.size(), 0);
        for (const BlockType* card : table.Slots()) ++inBar_[face_[card->id]];
    }

    std::optional<std::vector<int>> Run() {
        // No result means either that no order exists or that `maxStates` ran out; a table already
        // cleared gives an empty list.
        if (!Step()) return std::nullopt;
        return taps_;
    }

private:
    int BarSize() const {
        int size = 0;
        for (const int count : inBar_) size += count;
        return size;
    }

    bool IsFree(int id) const {
        return !taken_.Has(id) &&
               std::ranges::none_of(blockers_[id], [this](int over) { return !taken_.Has(over); });
    }

    bool Step() {
        if (std::ranges::all_of(face_, [&, id = 0](int) mutable { return taken_.Has(id++); })) return true;
        // Once the limit is reached, every further position that is not yet solved fails at once,
        // and the whole search unwinds.
        if (static_cast<int>(failed_.size()) >= maxStates_ || failed_.contains(taken_)) return false;

        // Finish a triple first, then build on a pair, on a single, and last start a new face; among
        // equals, the card that frees the most.
        std::vector<std::pair<int, int>> moves;
        const int barSize = BarSize();
        for (int id = 0; id < static_cast<int>(face_.size()); ++id) {
            if (!IsFree(id)) continue;
            const int alike = inBar_[face_[id]];
            // Unless it completes a triple, a tap that would fill the last slot is not tried.
            if (alike < 2 && barSize + 1 >= CardTable::SlotNum) continue;
            int frees = 0;
            for (int other = 0; other < static_cast<int>(face_.size()); ++other) {
                if (std::ranges::count(blockers_[other], id)) ++frees;
            }
            // Negative, so that the ascending sort puts the best first: two alike and 3 freed give
            // -203, ahead of one alike and 5 freed at -105. Equal ranks go by the lower id.
            moves.emplace_back(-(alike * 100 + frees), id);
        }
        std::ranges::sort(moves);
        for (const auto& [rank, id] : moves) {
            const int face = face_[id];
            const int before = inBar_[face];
            taken_.Flip(id);
            // A completed set leaves the bar, so the count wraps to 0; `before` is kept because
            // the undo could not tell that from an empty start.
            inBar_[face] = (before + 1) % CardTable::ComposeNum;
            taps_.push_back(id);
            // Returns without undoing, which leaves the full answer in `taps_`.
            if (Step()) return true;
            taps_.pop_back();
            inBar_[face] = before;
            taken_.Flip(id);
        }
        // Every tap is undone by now, so `taken_` is again the position that this call began with.
        failed_.insert(taken_);
        return false;
    }

    int maxStates_;
    std::vector<std::vector<int>> blockers_;
    std::vector<int> face_, inBar_, taps_;
    Taken taken_;
    // The cards taken are enough as a key: with the starting bar they also fix how many of each
    // face it holds, whatever the order of the taps.
    std::unordered_set<Taken, TakenHash> failed_;
};

}  // namespace

std::optional<std::vector<int>> SolveCards(const CardTable& table, int maxStates) {
    return Search(table, maxStates).Run();
}

}  // namespace tricklet
