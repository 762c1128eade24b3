/*
 * Plays a hit as three effects at once: the content shakes, a pooled number floats off and an
 * overlay flashes. `Init` must run before the first `SpawnDamText`, as it sets what shakes and
 * where it comes to rest. Each number has its own routine, so numbers can overlap, while the shake
 * and the flash are single and a new hit cuts the old one short.
 */
#include "level/actors/HurtCurve.h"

#include "app/ui/UIManager.h"
#include "engine/Time.h"

namespace tricklet {
namespace {

constexpr float kShakeShareOfWidth = 0.05f;

}  // namespace

TRICKLET_COMPONENT(HurtCurve);

void HurtCurve::Bind(Fields& f) {
    f("damageTextObj", damTextPool_)("dirtImg", dirtImg_);
    f("tColCurve", tColCurve_)("dirtColCurve", dirtColCurve_)("posCurve", posCurve_);
}

void HurtCurve::Init(Ref<Node> content) {
    tweener_.Complete();  // or the middle of a shake would become the resting place
    sharkWidth_ = UIManager::I().CanvasSize().x * kShakeShareOfWidth;
    tarContent_ = content;
    contentOriPos_ = content->Position();
}

void HurtCurve::SpawnDamText(Ref<Node> parent, Vec2 startP, Vec2 endP, float textScale, int demage,
                             float dirtLerpScale, float dirtDur, float shakeDur, float textFadeTime) {
    // Ends a running shake first, so that the content is back at its resting place when the new
    // one starts.
    tweener_.Complete();
    tweener_ = Animate(tarContent_).ShakePosition({sharkWidth_, sharkWidth_}, shakeDur).OnComplete([this] {
        tarContent_->SetPosition(contentOriPos_);
    });

    const Ref<Text> label = damTextPool_.PopOne();
    label->SetActive(true);
    label->GetNode().SetParent(parent, Keep::LocalPose);
    label->SetScale(textScale);
    label->SetText(fmt::format("-{}", demage));
    StartRoutine(FloatLabel(label, startP, endP, textFadeTime));

    flash_.Stop();
    flash_ = StartRoutine(FlashDirt(dirtLerpScale, dirtDur));
}

Routine HurtCurve::FloatLabel(Ref<Text> label, Vec2 from, Vec2 to, float seconds) {
    // The test of `seconds` keeps the division from meeting 0; a duration of 0 sends the label
    // straight back to the pool.
    for (float t = 0; t <= seconds && seconds > 0; t += Time::kStep) {
        label->SetPosition(Lerp(from, to, posCurve_.Evaluate(t / seconds)));
        label->SetAlpha(tColCurve_.Evaluate(t / seconds));
        co_yield NextStep{};
        if (!label) co_return;  // it went with its parent
    }
    label->SetActive(false);
    damTextPool_.PushOne(label);
}

Routine HurtCurve::FlashDirt(float strength, float seconds) {
    for (float t = 0; t <= seconds && seconds > 0; t += Time::kStep) {
        dirtImg_->SetAlpha(dirtColCurve_.Evaluate(t / seconds) * strength);
        co_yield NextStep{};
    }
    // The last step may fall short of the curve's end, so the overlay is cleared here.
    dirtImg_->SetAlpha(0);
}

}  // namespace tricklet
