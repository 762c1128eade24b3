/*
 * Plays a blow as four effects that start together: a pooled number and a pooled splash, each
 * driven by a routine that samples curves once a step, a single overlay driven the same way, and a
 * tween that shakes the content. `Init` has to run before `Play`, which needs the content and its
 * resting place. Numbers and splashes of several blows can overlap, while the overlay and the
 * shake start over with each blow.
 */
#include "levels/kit/HitEffect.h"

#include "app/ui/UIManager.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace tricklet {
namespace {

constexpr float kShakeShareOfWidth = 0.05f;
constexpr float kNumberSeconds = 0.8f;

}  // namespace

TRICKLET_COMPONENT(HitEffect);

void HitEffect::Bind(Fields& f) {
    f("damageTextObj", damTextPool)("damageImgObj", damImgPool)("dirtImg", dirtImg);
    f("tColCurve", tColCurve)("imgColCurve", imgColCurve)("dirtColCurve", dirtColCurve)("posCurve", posCurve);
}

HitEffect::Blow HitEffect::Bump(const std::vector<Ref<Node>>& path) {
    return {.number = Random::Int(600, 1000),
            .from = path.at(0)->Position(),
            .to = path.at(1)->Position(),
            .splashSeconds = 0.5f,
            .dirtSeconds = 0.3f,
            .shakeSeconds = 0.3f};
}

void HitEffect::Init(Ref<Node> content) {
    tweener.Complete();  // or the middle of a shake would become the resting place
    sharkWidth = UIManager::I().CanvasSize().x * kShakeShareOfWidth;
    content_ = content;
    contentOriPos = content->Position();
}

void HitEffect::Play(Ref<Node> on, const Blow& blow, std::function<void()> shaken) {
    const Ref<Text> number = damTextPool.PopOne();
    number->SetActive(true);
    number->GetNode().SetParent(on, Keep::LocalPose);
    number->SetScale(blow.textScale);
    number->SetText(fmt::format("-{}", blow.number));
    StartRoutine(FloatNumber(number, blow.from, blow.to));

    const Ref<Image> splash = damImgPool.PopOne();
    splash->SetActive(true);
    // Under the content rather than `on`, so the splash shakes along with the stage.
    splash->GetNode().SetParent(content_, Keep::LocalPose);
    splash->SetScale(blow.splashScale);
    splash->SetPosition(on->Position());
    splash->SetRotation(static_cast<float>(Random::Int(0, 360)));
    StartRoutine(Flash(splash, imgColCurve, blow.splashSeconds, 1, true));

    // One overlay serves every blow, so an older flash still running would fight over its alpha.
    dirt_.Stop();
    dirt_ = StartRoutine(Flash(dirtImg, dirtColCurve, blow.dirtSeconds, blow.dirtStrength, false));

    tweener.Complete();
    tweener = Animate(content_)
                  .ShakePosition({sharkWidth, sharkWidth}, blow.shakeSeconds)
                  .OnComplete([this, shaken = std::move(shaken)] {
                      content_->SetPosition(contentOriPos);
                      if (shaken) shaken();
                  });
}

// With the default alpha curve the number stays opaque until 0.6 of its 0.8 s, which is 0.48 s,
// and then fades.
Routine HitEffect::FloatNumber(Ref<Text> number, Vec2 from, Vec2 to) {
    for (float t = 0; t <= kNumberSeconds; t += Time::kStep) {
        number->SetPosition(Lerp(from, to, posCurve.Evaluate(t / kNumberSeconds)));
        number->SetAlpha(tColCurve.Evaluate(t / kNumberSeconds));
        co_yield NextStep{};
        if (!number) co_return;  // it went with what it was on
    }
    // The steps may stop short of the full time, so the end is set outright.
    number->SetPosition(to);
    number->SetAlpha(0);
    number->SetActive(false);
    damTextPool.PushOne(number);
}

// Zero `seconds` skips the loop, and the division with it, and goes straight to alpha 0. `curve`
// is held by reference across steps, so it has to outlive the routine.
Routine HitEffect::Flash(Ref<Image> image, const Curve& curve, float seconds, float strength, bool pooled) {
    for (float t = 0; t <= seconds && seconds > 0; t += Time::kStep) {
        image->SetAlpha(curve.Evaluate(t / seconds) * strength);
        co_yield NextStep{};
        if (!image) co_return;
    }
    image->SetAlpha(0);
    if (!pooled) co_return;
    image->SetActive(false);
    damImgPool.PushOne(image);
}

}  // namespace tricklet
