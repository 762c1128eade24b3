#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace tricklet {

/// A row of the rank ladder.
class RankOption : public Component {
public:
    /// Ranks count from 0.
    void Init(int rank, int highestUnlocked, bool isCurrent);

    void Bind(Fields& f) override;

private:
    Ref<Node> unlockObj_, lockObj_, currentMark_;
    Ref<Image> rankImg_, lockImg_;
    Ref<Text> lvText_, titleText_, guideText_, unlockText_;
};

}  // namespace tricklet
