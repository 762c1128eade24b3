#pragma once

#include <string>

#include "engine/Component.h"

namespace tricklet {

/// The direction pad (Level/DirectionPad). The arrow keys work it too.
///
/// Fields: "keys": which arrow keys it answers, "all" (the default), "upDown" or "leftRight", so that two
/// pads side by side can each be held with a key of their own.
class OperateMove : public Component {
public:
    enum class Dir { none, up, right, left, down };

    /// Each step, the event of the arrow that is held, or `PointUpBack` when none is.
    Signal<> UpCallBack, DownCallBack, LeftCallBack, RightCallBack, PointUpBack;

    void UpBtnPointDown() { dir_ = Dir::up; }
    void RightBtnPointDown() { dir_ = Dir::right; }
    void LeftBtnPointDown() { dir_ = Dir::left; }
    void DownBtnPointDown() { dir_ = Dir::down; }
    void ButtonUp() { dir_ = Dir::none; }

    void Bind(Fields& f) override;

protected:
    void Update() override;

private:
    Dir HeldDirection() const;
    /// A pop-up keeps fingers off the pad, but not keys.
    bool IsLevelPaused() const;

    Dir dir_ = Dir::none;
    std::string keys_ = "all";
};

}  // namespace tricklet
