#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "level/gestures/MotionTests.h"
#include "level/gestures/SwipeTracker.h"
#include "level/gestures/TwoFingers.h"
#include "level/pieces/OperateCell.h"

namespace tricklet {

class LevelLanguageBase;
struct Touch;

/// The base of every puzzle. It fits the level into the play area, drags and turns its pieces, turns
/// fingers and sensors into the hooks below, and runs the win.
///
/// A level sets itself up in `Init`, judges the player in the hooks, and ends with `WaitWin` or `Win`.
/// Hooks that are empty here need no call to the base. Positions are screen pixels.
class LevelBase : public Component {
public:
    /// The level's number in its list.
    int currentLevel = 0;

    virtual void Show(int level);
    /// Ends the level for good. One that made a physics scene destroys that too.
    virtual void Hide();
    virtual void HideContent();
    /// The play screen's lock, for as long as something covers the level.
    void LevelPause(bool paused) { panelMask_ = paused; }
    bool IsPaused() const { return panelMask_; }

    /// "content", "topAn", "bottomAn" and "cellCtrlBtn" are found by name when not given, so only a level
    /// whose template sets one of the base's fields needs to call this.
    void Bind(Fields& f) override;

protected:
    // Life

    void Awake() override;
    /// Runs `OnUpdate` unless the level is locked. Override it for work that goes on under a lock.
    void Update() override;
    virtual void Show();
    virtual void InitLayout();
    /// Builds the puzzle, or puts it back as it began. Runs before `Start` the first time.
    virtual void Init() {}
    /// `Init` after a delay, unless the level has been solved meanwhile.
    Routine WaitInit(float seconds);
    /// Reads fingers and sensors and calls the hooks; an override must call it.
    virtual void OnUpdate();

    // Fingers

    /// The first or the second finger went down; `target` and `target2` are set.
    virtual void OnPress() {}
    /// Each step that one finger rests or moves, or that one of two moves.
    virtual void OnDrag() {}
    /// A finger lifted where it went down; `cell` is none when that was on no piece.
    virtual void OnClick(Ref<OperateCell> /*cell*/) {}
    /// The only, the second or the third finger lifted. Follows `OnClick`.
    virtual void OnRelease() {}
    /// A third finger went down; all three targets are set.
    virtual void MultiTouchPress() {}
    /// Two fingers spread (positive) or close: 1/300 for each pixel.
    virtual void OnScale(float /*value*/) {}

    /// A stroke began or turned round; `swipe.currentVector` is its way, left or right.
    virtual void OnErasure() {}
    /// The same, when it was at least `pointLimitSp` fast.
    virtual void OnErasureWithSpLimit() {}
    /// A flick began or turned round; see `swipe.currentLRVector` and `swipe.currentUDVector`.
    virtual void OnLRErasure() {}
    virtual void OnUDErasure() {}

    // Sensors

    /// The phone was shaken, while `openShark` is set. Vibrates.
    virtual void SharkDevice();
    /// The phone's top end tipped the other way, while `cradle` is set. `y` is in g.
    virtual void Cradling(float /*y*/) {}
    /// Each step that it stands on end.
    virtual void ResetCradle(float /*y*/) {}

    /// For a level to connect its pieces' collider events to.
    virtual void TriggetEnterAction(const std::string& /*name*/) {}
    virtual void TriggetExitAction(const std::string& /*name*/) {}

    // Pieces

    /// The piece under the pointer. Moves the focus, and notes a press on the rotate handle in `IsRotate`.
    virtual Ref<OperateCell> UiHitted();
    /// The piece of the `index`th button under a point, front first. A dragged piece is usually number 0,
    /// and what it lies on number 1.
    virtual Ref<OperateCell> UiHitted(Vec2 position, int index);
    /// The same, counting the nodes that have a `T`.
    template <class T>
    Ref<T> UiHitted(Vec2 position, int index) {
        for (const Ref<Node> hit : HitsAt(position)) {
            if (const Ref<T> found = hit->Get<T>(); found && index-- == 0) return found;
        }
        return {};
    }

    /// Has the pieces' own buttons call `OnClick` as well, which they do even under a lock.
    virtual void BindCellClicks(const std::vector<Ref<Node>>& cells);
    /// From now on these stay inside the play area.
    virtual void InitLimitCells(const std::vector<Ref<Node>>& cells);
    template <class T>
    void InitLimitCells(const std::vector<Ref<T>>& cells) {
        InitLimitCells(std::vector<Ref<Node>>(cells.begin(), cells.end()));
    }
    virtual void LimitCells(const std::vector<Ref<Node>>& cells);
    /// Between the four borders.
    Rect PlayArea() const;

    /// Routines that glide at an even speed. The first follows a target that moves; the second calls back
    /// at once when there is no way to go.
    Routine MoveTo(Ref<Node> node, Ref<Node> to, float seconds, Callback<> done = {});
    Routine MoveTo(Ref<Node> node, Vec2 to, float seconds, Callback<> done = {});

    // Winning

    virtual Routine WaitWin(float seconds);
    /// Records the win and opens the win screen; a second call does nothing. `para` is where the answer
    /// stands, for a win screen that grows out of it.
    virtual void Win(std::optional<Vec2> para = {});
    /// Reports milestones, then runs `winCall` or, without one, opens the win screen.
    virtual void WinAdJust(Callback<> winCall, std::optional<Vec2> para = {});

    /// The level's own lock: no hook runs while it is set.
    bool mask = false;

    /// The pieces under the first, second and third finger when they went down.
    Ref<OperateCell> target, target2, target3;
    /// The piece that last got the rotate handle, and the one that two fingers turn.
    Ref<OperateCell> tempTarget, rotateTarget;
    /// The last press was on the rotate handle.
    bool IsRotate = false;
    /// Where the single finger went down.
    Vec2 checkOnclick;
    /// From the dragged piece to the finger.
    Vec2 offset;
    /// Pixels from `checkOnclick`: within the first a lift is a tap, beyond the second a piece follows.
    float onClickLimit = 20, onDragLimit = 15;
    /// Screen diagonals per second.
    float pointSpeed = 0, pointLimitSp = 0.3f;
    SwipeTracker swipe;

    bool openShark = false, cradle = false;
    /// How many shakes a level that counts them asks for.
    int sharkLimit = 10;

    Ref<Node> content;
    /// The level shrinks when the play area is lower than the distance between these.
    Ref<Node> topAn, bottomAn;
    /// The rotate handle, in a level that has one.
    Ref<OperateButton> cellCtrlBtn;
    Ref<LevelLanguageBase> languageBase;
    std::vector<Ref<Node>> limitCells;

    // The play screen's, known from the first `Init` on.

    /// The screen's sides, the underside of the top bar and the upper side of the bottom bar.
    Ref<Node> Left, Right, Top, Bottom;
    /// The underside of the question.
    Ref<Node> BorderTEx;
    /// Hidden rings round the full stop of "No.7", for numbers of one, two and three digits.
    std::array<Ref<Node>, 3> LvPointAns;
    /// Dims the level while it is active.
    Ref<Node> PlayPanelMaskImg;

private:
    static std::vector<Ref<Node>> HitsAt(Vec2 position);

    void FindParts();
    void ShrinkToFit();
    void DispatchFingers();
    void DispatchOneFinger(const Touch& touch);
    void DispatchTwoFingers(const Touch& first, const Touch& second);
    void DispatchSwipe();
    void DispatchMotion();
    void Press();
    void Drag();

    bool panelMask_ = false, won_ = false;
    /// The fingers now down came while the level was listening.
    bool following_ = false;
    /// The finger now down went down while the level waited by itself, and presses when it goes on.
    bool pressWaits_ = false;
    /// `offset` belongs to other fingers than the one that is left.
    bool changeFinger_ = false;
    Vec2 lastPointer_;
    TwoFingers twoFingers_;
    ShakeTest shakeTest_;
    TiltTest tiltTest_;
};

}  // namespace tricklet
