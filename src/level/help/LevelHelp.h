#pragma once

#include "app/ui/MonoBase.h"

namespace tricklet {

/// A picture or an animation that the hint panel shows under a hint. It is the root of `help_NAME.prefab`
/// in the level's folder, or of `help_NAME_STEP.prefab` for one step (from 0) of several; at most 760 wide.
class LevelHelp : public MonoBase {
public:
    /// Gets ready to be seen, and answers the room it needs.
    virtual Vec2 GetWH(int step);
    /// Moves to the holder to which `Hide` returns it.
    virtual void SetParent(Ref<Node> holder);
    virtual void InParent(Ref<Node> parent);
    virtual void Hide();

private:
    Ref<Node> holder_;
};

}  // namespace tricklet
