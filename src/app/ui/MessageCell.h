#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"

namespace tricklet {

/// A toast: a label on a background that fades in, stays, fades out and calls back. Its template is
/// "UI/MessageCell". All times are seconds.
class MessageCell : public Component {
public:
    using EndCall = Callback<Ref<MessageCell>>;

    /// Sets the text. The cell grows to hold it and never shrinks.
    virtual void UpdateValue(const std::string& text);
    /// Where the picture of a tip is, in cells that have one.
    virtual Vec2 GetKeyTran() const { return {}; }
    /// Plays the whole toast at a world position.
    virtual void BeginAnimation(Vec2 startPos, EndCall call, float showTime, float displayTime,
                                float hideTime);
    void BeginHideAnimation(EndCall call, float time);

    virtual Routine PlayShowAnimation(EndCall call, float showTime, float displayTime, float hideTime);
    virtual Routine PlayHideAnimation(EndCall call, float time);
    /// Only the text follows the show curve, and then vanishes.
    virtual Routine PlayAnimation(Vec2 startPos, EndCall call, float time);

    void Bind(Fields& f) override;

protected:
    void SetAlpha(float alpha);
    /// Ends a toast that tweens drive.
    void CallActionT() { actionT(this); }

    Ref<Node> thisRect;
    Ref<Image> thisImg;
    Ref<Text> messageText;
    /// Alpha while it appears and while it goes, from time 0 to 1.
    Curve colorCurve, colorHideCurve;
    /// The room above and below the text, together.
    float off = 70;

    // For cells that move.
    Curve posCurve;
    Tween posTweener, colTweener;
    EndCall actionT;
};

}  // namespace tricklet
