#pragma once

#include <optional>
#include <vector>

#include "level/pieces/OperateCell.h"

namespace tricklet {

class Text;

/// The picture frame into which the wanted thing is dropped; a bubble says what that is. It is the button of
/// a piece whose first "childrens" is the picture of the thing found. Level/cells/FrameCell is one.
class FrameCell : public OperateButton {
public:
    /// Within this distance a dragged piece shrinks towards its `GetCellScale`.
    static constexpr float DISLIMIT = 360;

    /// Empties the frame, and shows what the current level wants.
    void Init();
    /// Lights the frame while a piece is over it. Once won it stays lit.
    void Focus(bool value);
    /// Shows the bubble until `timeCold` from now.
    void ShowGuide();
    /// The scale at which a piece fits the frame; none for one that keeps its size.
    std::optional<float> GetCellScale(Ref<OperateCell> cell) const;
    void Win();

    void Bind(Fields& f) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    Ref<Node> FoundPicture() const { return Get<OperateCell>()->childrens.at(0); }
    void ScaleBubble(float to, Ease ease);

    Ref<Text> guideText;
    /// The bubble. It is shown at a scale of -1, so what is in it stands on its head in the template.
    Ref<Node> dialogTran;
    /// Pieces, and the scale of each.
    std::vector<Ref<OperateCell>> ctrlCells;
    std::vector<float> ctrlScales;
    /// In seconds.
    float timeCold = 2;

    bool win_ = false;
    /// While the bubble is up: for how many seconds.
    std::optional<float> guideAge_;
};

}  // namespace tricklet
