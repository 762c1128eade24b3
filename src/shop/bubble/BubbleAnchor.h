#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "shop/Looks.h"

namespace tricklet {

/// The reward bubble's face, and the places that it moves between.
class BubbleAnchor : public Component {
public:
    /// Seconds to slide in or out.
    float appearSp = 0.5f;
    /// The top and bottom of its lane, and its x when shown and when hidden.
    Ref<Node> bubbleTan, bubbleBan, bubbleRan, bubbleOriAn;

    void InitBtn(int reward) { bubbleReText_->SetText(RewardText(reward)); }
    /// The share of its time that is left.
    void UpdateImgFill(float amount) { btnImg_->SetFillAmount(amount); }

    void Bind(Fields& f) override {
        f("bubbleReText", bubbleReText_)("btnImg", btnImg_)("appearSp", appearSp);
        f("bubbleTan", bubbleTan)("bubbleBan", bubbleBan)("bubbleRan", bubbleRan)("bubbleOriAn", bubbleOriAn);
    }

private:
    Ref<Text> bubbleReText_;
    Ref<Image> btnImg_;
};

}  // namespace tricklet
