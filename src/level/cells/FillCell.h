#pragma once

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

/// A square of a fill-the-grid puzzle, which a tap fills or empties. Its node has a button and an image, as
/// Level/cells/FillCell does.
class FillCell : public Component {
public:
    /// Keeps its picture when given none.
    void Init(int v, const Sprite& imgSprite = {});
    void BtnClick();
    /// Shows `value`, and reports it.
    void UpdateView();

    /// 1 when filled, else 0.
    int value = 0;
    /// The level's number for it, from 1.
    int index = 0;
    Signal<> ChangeValueAction;
    /// With `index` when it is filled, and minus that when it is empty.
    Signal<int> ChangeValueActionInt;

    void Bind(Fields& f) override { f("value", value); }

protected:
    void Start() override;
};

}  // namespace tricklet
