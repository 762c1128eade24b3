/*
 * Judges answers and keeps track of where pieces belong. A right answer locks the level through
 * `mask` and `win`, and a wrong one is ignored once `win` is set. `homes_` holds for a node its
 * first position, the home it was last given and the glide that takes it there. `Init` reopens the
 * level but leaves those homes alone.
 */
#include "levels/kit/Puzzle.h"

#include <charconv>

#include "level/help/HelperManager.h"
#include "level/marks/ResultCtrlManager.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

void Puzzle::Init() {
    mask = win = ticked_ = false;
    for (const Ref<Reaction>& reaction : GetNode().GetAllBelow<Reaction>()) reaction->Reset();
}

void Puzzle::Solve(Spot where, float delay) {
    SolveThen(where, {this, [this, delay] { delay > 0 ? void(StartRoutine(WaitWin(delay))) : Win(); }});
}

void Puzzle::SolveThen(Spot where, Callback<> ending) {
    // Tests `ticked_` and not `win`, because a level may call `Decide` well before `Solve` and
    // must still get its tick.
    if (std::exchange(ticked_, true)) return;
    Decide();
    ResultCtrlManager::I().ShowTrue(PointOf(where), std::move(ending));
    Cue("solved");
}

void Puzzle::Fail(Spot where, Callback<> gone) {
    if (win) return;
    ResultCtrlManager::I().ShowFalse(PointOf(where), {this, [this, gone = std::move(gone)] {
                                                          // Asked again when the cross has gone: the level may
                                                          // have been solved meanwhile, and the `Init` of
                                                          // `FailAndRestart` would reopen it.
                                                          if (!win) gone();
                                                      }});
    Cue("wrong");
    if (where.node) Reaction::CueBelow(*where.node, "blamed");
}

void Puzzle::JudgeTap(Ref<Node> answer, float delay) {
    if (target) target == answer ? Solve(target, delay) : Fail(target);
}

void Puzzle::Cue(std::string_view name) { Reaction::CueBelow(GetNode(), name); }

Vec2 Puzzle::PointOf(const Spot& spot) const {
    return spot.point ? *spot.point : (spot.node ? spot.node : content)->Position();
}

Puzzle::Home& Puzzle::HomeRecord(Ref<Node> node) {
    // An existing record is kept, so ask for a home before the piece is first moved. Map entries
    // stay put, so the reference outlasts later insertions.
    return homes_.try_emplace(node.Id(), Home{node->Position(), node->Position()}).first->second;
}

Vec2 Puzzle::HomeOf(Ref<Node> node) { return HomeRecord(node).own; }

void Puzzle::Place(Ref<Node> node, Vec2 position) {
    Home& home = HomeRecord(node);
    home.glide.Stop();
    home.given = position;
    node->SetPosition(position);
}

void Puzzle::PutHome(const Nodes& nodes) {
    for (const Ref<Node>& node : nodes) Place(node, HomeOf(node));
}

void Puzzle::ShuffleHomes(const Nodes& nodes) {
    std::vector<Vec2> homes;
    for (const Ref<Node>& node : nodes) homes.push_back(HomeOf(node));
    // With homes A, B, C, D and an index of 1 the order becomes D, A, B, C; an index of 0 changes
    // nothing. The list is built from first positions, so shuffles do not add up.
    std::ranges::rotate(homes, homes.end() - Random::Index(homes));
    for (std::size_t i = 0; i < nodes.size(); ++i) Place(nodes[i], homes[i]);
}

void Puzzle::SendHome(Ref<Node> node, float seconds, Callback<> done) {
    Home& home = HomeRecord(node);
    home.glide.Stop();
    home.glide = Glide(node, home.given, seconds, std::move(done));
}

void Puzzle::Reject(Ref<Node> piece, float seconds) {
    Fail(piece);
    SendHome(piece, seconds);
}

void Puzzle::PutOnMarkers(const Nodes& pieces, const Nodes& markers) {
    for (std::size_t i = 0; i < pieces.size() && i < markers.size(); ++i)
        pieces[i]->SetPosition(markers[i]->Position());
}

bool Puzzle::RejectToMarker(Ref<Node> piece, const Nodes& markers, float seconds) {
    const std::optional<std::size_t> index = IndexInName(piece, markers.size());
    if (!index) return false;
    // This glide is not kept in `homes_`, so `Place` and `SendHome` cannot stop it.
    Glide(piece, markers[*index]->Position(), seconds);
    Fail(piece);
    return true;
}

float Puzzle::Pinch(Ref<Node> node, float amount, float least, float most) {
    // Only y is measured; x takes the same size with its old sign, so a mirrored node stays
    // mirrored: (-1, 1) grown by 0.5 with a limit of 1.2 becomes (-1.2, 1.2).
    const float scale = std::clamp(node->Scale().y + amount, least, most);
    node->SetScale({std::copysign(scale, node->Scale().x), scale});
    return scale;
}

void Puzzle::DressButtons(const std::vector<Ref<Image>>& faces) {
    HelperManager::I().Dress(faces, SpriteSet::Button);
}

std::optional<int> ParseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // A text of nothing but spaces finds no position, and the minimum then cuts it down to empty,
    // which ends as none.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    // `from_chars` accepts no plus, so it is taken off here; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses a number too big for an int, and one with something left over, as "12a" has.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

}  // namespace tricklet
