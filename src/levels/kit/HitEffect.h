#pragma once

#include "app/ui/OptionsPool.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"

namespace tricklet {

/// The hit of a fight: a damage number floats off, a splash flashes where the blow lands, a dirt overlay
/// flashes over the stage and the content shakes. Put it on a node of the level, with the overlay inside.
///
/// Fields: "damageTextObj" and "damageImgObj" (templates of the number and the splash), "dirtImg" (the
/// overlay) and, over the times 0 to 1, "tColCurve" (the number's alpha), "posCurve" (its progress along its
/// path), "imgColCurve" (the splash's alpha) and "dirtColCurve" (the overlay's alpha).
class HitEffect : public Component {
public:
    /// How hard a blow is, and how long what it shows lasts, in seconds.
    struct Blow {
        int number = 1;
        float textScale = 1, splashScale = 1;
        /// The number's flight, in screen pixels; it always takes 0.8 s.
        Vec2 from, to;
        float splashSeconds = 0.2f, dirtSeconds = 0.2f, shakeSeconds = 0.1f;
        /// The overlay's alpha is its curve times this.
        float dirtStrength = 1;
    };

    /// A big bump of a few hundred points, as when the slime is shoved: the number flies along the path of
    /// two markers, and the splash, overlay and shake last a little longer than a plain blow's.
    static Blow Bump(const std::vector<Ref<Node>>& path);

    /// `content` is what shakes, and where it stands now is where it comes to rest.
    void Init(Ref<Node> content);
    /// Shows `blow` landing on `on`; `shaken` runs when the content has come to rest again.
    void Play(Ref<Node> on, const Blow& blow, std::function<void()> shaken = {});

    void Bind(Fields& f) override;

private:
    Routine FloatNumber(Ref<Text> number, Vec2 from, Vec2 to);
    Routine Flash(Ref<Image> image, const Curve& curve, float seconds, float strength, bool pooled);

    OptionsPool<Text> damTextPool;
    OptionsPool<Image> damImgPool;
    Ref<Image> dirtImg;
    Curve tColCurve{{{0, 1}, {0.6f, 1}, {1, 0}}};
    Curve imgColCurve{{{0, 1}, {1, 0, Ease::InQuad}}};
    Curve dirtColCurve{{{0, 1}, {1, 0, Ease::InQuad}}};
    Curve posCurve{Ease::OutCubic};

    Ref<Node> content_;
    Vec2 contentOriPos;
    float sharkWidth = 0;
    Tween tweener;
    RoutineHandle dirt_;
};

}  // namespace tricklet
