#pragma once

#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Along which of the screen's axes something swings or flies. Positive is right and up.
enum class Axis { x, y };

inline float Along(Axis axis, Vec2 point) { return axis == Axis::x ? point.x : point.y; }
inline float Along(Axis axis, const Ref<Node>& node) { return Along(axis, node->Position()); }

// Moving things along one axis. Speeds are in the canvas's anchored units a second; positions are compared on
// the screen.

/// One frame of a swing along `axis`: `mover` steps by frame time × `speed`; then past `high` (right or
/// top) `speed` turns negative, else past `low` positive. The step comes first, so the mover may
/// overshoot a border by one step.
void SwingStep(const Ref<Node>& mover, Axis axis, const Ref<Node>& low, const Ref<Node>& high, float& speed);
/// One frame of a gauge that swings between 0 and 1: `value` steps by frame time × `speed`, then `speed`
/// turns at an end it has reached or passed. The value may overshoot an end by one step.
void SwingValue(float& value, float& speed);
/// Moves the node's anchored coordinate along `axis` by `distance`.
void Advance(const Ref<Node>& node, Axis axis, float distance);
/// Puts `mover` at a random point between the borders along `axis`; its other coordinate is `across`.
void PlaceBetween(const Ref<Node>& mover, Axis axis, const Ref<Node>& low, const Ref<Node>& high,
                  float across);
/// Whether the node lies between the two markers along `axis`, both ends included.
bool Between(Axis axis, const Ref<Node>& node, const Ref<Node>& low, const Ref<Node>& high);
/// The anchored distance along `axis` from `from` to `to`'s position, measured by putting `ruler` at
/// both (it stays at `to`).
float AnchoredDistance(const Ref<Node>& ruler, Vec2 from, const Ref<Node>& to, Axis axis);

/// The arcade corner's games: something swings to and fro on its own, and a tap at the right moment sends it
/// (or a shot from it) at a target. The borders, zones and target are marker nodes of the template.
///
/// Every game here gives a near miss its own cue, "nearMiss", for the template's `Reaction`s, so that a
/// player sees how close it was: a miss within `nearMargin` of the zone, in screen pixels.
class ArcadePuzzle : public Puzzle {
protected:
    /// For a tap that missed the zone between `low` and `high`: cues "nearMiss" when it was close.
    void CueNearMiss(Axis axis, const Ref<Node>& node, const Ref<Node>& low, const Ref<Node>& high);

    /// In screen pixels.
    float nearMargin = 60;
};

/// The shooters in which the mover is itself the shot: `moveRect` swings until a tap, and then leaves from
/// where it stood, the fire point `tempMovePos`. A tap inside the zone glides it to `winPos` in `winSp`
/// seconds and calls `Hit`; a miss flies on at `arrowSpeed` until the level finds it past its end line.
class SelfShotPuzzle : public ArcadePuzzle {
protected:
    /// For `Bind`: the shot's state for scripts.
    void BindShot(Fields& f) { f.State("canMove", canMove)("canWin", canWin); }
    /// For `Init`: swinging, and nothing in flight.
    void Reload();
    /// For `Init`, once the mover is placed: `winSp` from its distance to `winPos` along `flight`, measured
    /// with `tempRect`.
    void MeasureFlight(Axis flight);
    /// For `OnClick`: stops the swing at the fire point and judges the mover against the zone between `low`
    /// and `high` along `zone`: a hit flies, a close miss cues "nearMiss".
    void Fire(Axis zone, const Ref<Node>& low, const Ref<Node>& high);
    /// For `OnUpdate` once the swing has stopped: one frame of a miss's flight, `direction` times
    /// `arrowSpeed` along `flight`. Answers false, and moves nothing, while a hit flies.
    bool FlyMiss(Axis flight, float direction = 1);
    /// For a miss past its end line: back at the fire point at once, the cross, and swinging again.
    void PutBack();
    /// A hit has reached `winPos`.
    virtual void Hit() = 0;

    Ref<Node> moveRect, winPos, tempRect;
    float moveSpeed = 400, arrowSpeed = 1600;
    bool canMove = true, canWin = false;
    Vec2 tempMovePos;
    float winSp = 0;
    RoutineHandle tweener;
};

/// The jump games: a runner `arrowRect` crosses from `borderR` to `borderL` along the row of `arrOri`, over
/// and over, under a jumper `moveRect`. A tap sends the jumper up to `jumpAns[1]` and down on `jumpAns[2]`,
/// `jumpSpeed` seconds each way, and then `Land` judges where the runner is; `jumpAns[0]` is the jumper's
/// rest. While `jump` is set the runner may pass under the jumper.
class JumpPuzzle : public ArcadePuzzle {
protected:
    /// For `Bind`: the jumper's and the runner's template fields, and their state for scripts.
    void BindJump(Fields& f);
    /// For `Init`: the jumper at rest and the runner at the start of its row. Answers false, with the level
    /// masked, when the template lacks one of the jumper's three points.
    bool Ready();
    /// For `OnUpdate` while the runner runs: one frame of its run. Answers true in the frame in which it has
    /// passed `borderL` and is put back at `borderR`.
    bool Run();
    /// For `OnUpdate`: the runner has met the jumper standing; the cross, and the level starts again.
    void Trip();
    /// For `OnClick`: the jump, and `Land` at its end.
    void Jump();
    /// The jumper's way back to its rest, linear.
    Tween StepBack();
    /// The jumper has come down on `jumpAns[2]`.
    virtual void Land() = 0;
    /// Shows `sprites[picture]` on `image` at the picture's own size.
    void ShowPicture(const Ref<Image>& image, int picture);

    Ref<Node> moveRect, arrowRect, arrOri, borderL, borderR;
    /// The rest, top and landing points.
    std::vector<Ref<Node>> jumpAns;
    std::vector<Sprite> sprites;
    float jumpSpeed = 0.3f, arrowSpeed = 300;
    bool jump = false, canMove = true;
    Tween tweener;
};

/// The gauge games: `slider` swings between 0 and 1 on its own, and a tap anywhere is judged against the
/// window from `sliderWinL` to `sliderWinR`, both ends included. After a tap the gauge stands still while the
/// level plays its reaction, and swings on once the level sets `canMove` again. `tempValue` is not put back
/// by `Init`: a restart goes on from where the gauge stood.
class GaugePuzzle : public ArcadePuzzle {
protected:
    /// For `Bind`: the gauge's template fields, and its state for scripts.
    void BindGauge(Fields& f);
    /// For `OnUpdate`: one frame of the swing while `canMove`; answers whether it swung.
    bool Swing();
    /// For `OnUpdate` after a tap: adds the frame's time, and answers true, once, when `seconds` have passed.
    bool Waited(float seconds);
    /// For `OnClick`: stops the swing and clears the wait, and answers whether the gauge stood in the window;
    /// a close miss cues "nearMiss".
    bool Judge();

    Ref<Slider> slider;
    float sliderWinL = 0.4f, sliderWinR = 0.6f, sliderSpeed = 0.8f;
    bool canMove = true;
    float timmer = 0, tempValue = 0;

private:
    /// Of the gauge's whole length.
    static constexpr float kNearMiss = 0.06f;
};

}  // namespace tricklet
