#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

class Text;

/// The clue beside a row or above a column of a fill-the-grid puzzle: Level/cells/RowClue and ColumnClue.
class FillBoxLimit : public Component {
public:
    /// Shows the lengths of the runs, not yet ticked off.
    void Init(const Sprite& spr, std::vector<int> nums);
    void UpdateMark(bool done) { markObj->SetActive(done); }

    /// It is a row's.
    bool isHor = false;
    std::vector<int> values;

    void Bind(Fields& f) override;

private:
    Ref<Node> markObj;
    Ref<Text> thisText;
};

}  // namespace tricklet
