#pragma once

#include "app/ui/OptionsPool.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"

namespace tricklet {

/// A hit in the fight levels: a number floats off, an overlay flashes and the level shakes.
///
/// Fields: "damageTextObj" (the number's template); "dirtImg" (the overlay); and, over the times 0 to 1,
/// "tColCurve" (the number's alpha), "posCurve" (its progress) and "dirtColCurve" (the overlay's alpha).
class HurtCurve : public Component {
public:
    /// `content` is what shakes; it returns to where it stands now.
    void Init(Ref<Node> content);
    /// The points are screen pixels, the times seconds; `dirtLerpScale` scales the overlay's alpha.
    void SpawnDamText(Ref<Node> parent, Vec2 startP, Vec2 endP, float textScale, int demage,
                      float dirtLerpScale, float dirtDur, float shakeDur, float textFadeTime);

    void Bind(Fields& f) override;

private:
    Routine FloatLabel(Ref<Text> label, Vec2 from, Vec2 to, float seconds);
    Routine FlashDirt(float strength, float seconds);

    Curve tColCurve_{{{0, 1}, {0.6f, 1}, {1, 0}}};
    Curve dirtColCurve_{{{0, 1}, {1, 0, Ease::InQuad}}};
    Curve posCurve_{Ease::OutCubic};
    OptionsPool<Text> damTextPool_;
    Ref<Image> dirtImg_;

    Ref<Node> tarContent_;
    Vec2 contentOriPos_;
    float sharkWidth_ = 0;
    Tween tweener_;
    RoutineHandle flash_;
};

}  // namespace tricklet
