#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "level/help/LevelHelp.h"

namespace tricklet {

class Button;
class GetTipBtn;
class ScrollView;
struct LevelInfo;

/// A hint of several steps, as a list that scrolls: those paid for, and the way to the next.
class Festival_Help : public LevelHelp {
public:
    Ref<Button> getKeyBtn, showNextBtn, reportBtn;

    /// Lists the first `paidSteps` of the level's hints, in at most `maxHeight`. `canNext` offers the next
    /// one for a tip, and otherwise a video is offered.
    void Build(float maxHeight, const LevelInfo& info, int paidSteps, bool canNext);
    void Clear();
    void OnHide() override;

    void Bind(Fields& f) override;

private:
    void AddRow(const Template& source, const std::string& text);

    Ref<ScrollView> scrollRect_;
    Ref<Node> rows_;
    Ref<GetTipBtn> getTipBtn_;
    Template titleObj_, guideObj_, spaceObj_;
    std::vector<Ref<LevelHelp>> levelHelpList_;
};

}  // namespace tricklet
