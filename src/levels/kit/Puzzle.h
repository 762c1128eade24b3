#pragma once

// The one header that a level includes.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "level/LevelBase.h"
#include "levels/kit/Counters.h"
#include "levels/kit/Nodes.h"

namespace tricklet {

/// Where a mark goes: on a node, on a screen point, or by default in the middle of the stage.
struct Spot {
    Spot() = default;
    Spot(Vec2 at) : point(at) {}
    template <class T>
    Spot(const Ref<T>& on) : node(on) {}

    Ref<Node> node;
    std::optional<Vec2> point;
};

/// A level, with the moves that most levels share.
class Puzzle : public LevelBase {
protected:
    /// Opens the level for play and puts every `Reaction` back. An override calls this first.
    void Init() override;

    // Judging

    /// Locks the level, cues "solved" and shows the tick; the win follows `delay` seconds after it has
    /// grown. Only the first call counts.
    void Solve(Spot where = {}, float delay = 0);
    /// The same, but `ending` runs in place of the win, and has to end in `Win` or `WaitWin`.
    void SolveThen(Spot where, Callback<> ending);
    /// Locks the level as solved, for one that plays something out before it calls `Solve`.
    void Decide() { mask = win = true; }
    /// Shows the cross and cues "wrong", and "blamed" on the node that it lands on. Play goes on.
    /// Once the level is solved there is no cross, and `gone` is not called.
    void Fail(Spot where = {}, Callback<> gone = {});
    /// The same, and `Init` once the cross has gone.
    void FailAndRestart(Spot where = {}) { Fail(where, {this, &Puzzle::Init}); }
    /// For `OnClick`: the tick on `answer`, a cross on any other piece, nothing for a tap on no piece.
    void JudgeTap(Ref<Node> answer, float delay = 0);
    /// Has every `Reaction` in the level answer to that name.
    void Cue(std::string_view name);

    // Home positions. A node's home is where it stands when one of these first sees it.

    Vec2 HomeOf(Ref<Node> node);
    /// At once, and stops a glide that `SendHome` began.
    void PutHome(const Nodes& nodes);
    /// Moves every node on by the same random number of homes, wrapping round.
    void ShuffleHomes(const Nodes& nodes);
    /// Glides to the home that `PutHome` or `ShuffleHomes` last gave it.
    void SendHome(Ref<Node> node, float seconds, Callback<> done = {});
    /// A wrong drop: the cross where the piece lies, and the piece glides home.
    void Reject(Ref<Node> piece, float seconds);
    /// For a template that marks each home with a node of its own, `markers[i]` for the piece named "i": puts
    /// every piece on its marker.
    static void PutOnMarkers(const Nodes& pieces, const Nodes& markers);
    /// A wrong drop there: a piece named by an index glides to that marker, with the cross where it lies.
    /// Any other piece stays where it was dropped, and the answer is false.
    bool RejectToMarker(Ref<Node> piece, const Nodes& markers, float seconds);

    // Pieces

    /// The piece that `piece` was dropped on, if any: the next one under its position.
    Ref<OperateCell> PieceUnder(Ref<Node> piece) { return UiHitted(piece->Position(), 1); }
    /// Where a mark on the piece goes: at its `LRCtrlAnchor` when the template gives one, else at its middle.
    static Vec2 AnchorOf(const Ref<OperateCell>& piece) {
        return piece->LRCtrlAnchor ? piece->LRCtrlAnchor->Position() : piece->Position();
    }
    /// Starts `MoveTo`.
    RoutineHandle Glide(Ref<Node> node, Vec2 to, float seconds, Callback<> done = {}) {
        return StartRoutine(MoveTo(node, to, seconds, std::move(done)));
    }
    /// For `OnScale`: grows the node by `amount`, within limits, and answers its new scale.
    static float Pinch(Ref<Node> node, float amount, float least, float most);
    /// Gives the buttons new colours.
    static void DressButtons(const std::vector<Ref<Image>>& faces);

    /// In g: upright is (0, -1, 0), on its right side (1, 0, 0), face down (0, 0, 1).
    static Vec3 Gravity() { return Input::I().Gravity(); }

    // Shaking

    /// For the `Init` of a level that counts shakes: listens for them, and wants `sharkLimit` again.
    void CountShakes() {
        openShark = true;
        shakesLeft = sharkLimit;
    }
    /// For `SharkDevice`: counts the shake. From the one that empties the count on, the phone vibrates and
    /// the answer is true.
    bool ShakenEnough() {
        if (--shakesLeft > 0) return false;
        LevelBase::SharkDevice();
        return true;
    }
    /// The shakes still wanted: 0 just after the one that did it, and less after more.
    int shakesLeft = 0;

    /// The level is solved, though the win may be yet to come.
    bool win = false;

private:
    struct Home {
        Vec2 own, given;
        RoutineHandle glide;
    };

    Home& HomeRecord(Ref<Node> node);
    void Place(Ref<Node> node, Vec2 position);
    Vec2 PointOf(const Spot& spot) const;

    std::map<ObjectId, Home> homes_;
    bool ticked_ = false;
};

/// Reads a typed answer: a whole number with any spaces round it. None for anything else.
std::optional<int> ParseNumber(std::string_view text);

}  // namespace tricklet
