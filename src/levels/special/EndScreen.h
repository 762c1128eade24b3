#pragma once

#include "engine/ui/Button.h"
#include "level/LevelBase.h"

namespace tricklet {

/// What the two closing entries of the play order share. Neither can be won.
class EndScreen : public LevelBase {
protected:
    /// The player asks for more levels.
    virtual void ResultBtnClick();
    /// Opens the makers' page. There is none yet, so its buttons stay hidden.
    virtual void MakeBtnClick();
    /// Lays the column out, and shrinks it where the play area is too low.
    void FitColumn(Ref<Node> column) const;
};

}  // namespace tricklet
