#pragma once

#include <vector>

#include "app/ui/MessageCell.h"

namespace tricklet {

/// The badge that floats up with an amount, such as a bulb and "+1".
class TipKeyMessage : public MessageCell {
public:
    void UpdateValue(const std::string& text) override { keyT_->SetText(text); }
    Vec2 GetKeyTran() const override { return keyImg_->Position(); }
    /// `type` picks the picture; 0 is the tip's.
    void BeginFlight(int type, Vec2 from, Vec2 to, EndCall call, float seconds);

    void Bind(Fields& f) override;

private:
    Routine Fly(Vec2 from, Vec2 to, EndCall call, float seconds);

    Ref<Image> keyImg_;
    Ref<Text> keyT_;
    std::vector<Sprite> sprites_;
};

}  // namespace tricklet
