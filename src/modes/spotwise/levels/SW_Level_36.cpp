#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Holding the pig's nose makes it blush until its colour is full; then a tap on the pig finds it. Paint
/// poured on the pig colours it too, but a colour poured full leaves it a painted pig that no tap finds,
/// and only a restart brings the shy one back.
class SW_Level_36 : public SWLevelBase {
    Ref<SWClickItem> _pigClickItem;
    bool _touchingNose = false;
    float _touchingNoseTime = 0;
    Ref<Node> pigNose;
    Ref<Image> pigColor;
    Ref<Node> pigNormal, pigTouchNose;
    Ref<SWDragItem> blue, yellow, red;
    Ref<Node> pureWaterPoint;
    Ref<Image> pureWaterImage;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("pigNose", pigNose)("pigColor", pigColor)("pigNormal", pigNormal)("pigTouchNose", pigTouchNose);
        f("blue", blue)("yellow", yellow)("red", red)("pureWaterPoint", pureWaterPoint);
        f("pureWaterImage", pureWaterImage);
        f.State("touchingNose", _touchingNose)("touchingNoseTime", _touchingNoseTime);
    }

    void Start() override {
        SWLevelBase::Start();
        pigTouchNose->SetActive(false);
        _pigClickItem = pigColor->GetNode().Get<SWClickItem>();
        _pigClickItem->ClickAction = [this](bool) {
            // A full blush takes the marks away, and the tap finds the pig.
            if (!_pigClickItem->IgnoreResultAnim) return;
            _pigClickItem->SetActive(false);
            target->SetActive(true);
            target->ClickedAction();
        };
    }

    void OnPointerDown(const PointerEvent& event) override {
        if (event.hit != pigNose) return;
        // The snout twitches at every touch, so that even a quick tap shows the pig feels it.
        Animate(pigNose).PunchScale({0.18f, -0.12f}, 0.45f, 6);
        _touchingNose = true;
        pigNormal->SetActive(false);
        pigTouchNose->SetActive(true);
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (event.hit != pigNose) return;
        _touchingNose = false;
        if (!_pigClickItem->IgnoreResultAnim) {
            pigNormal->SetActive(true);
            pigTouchNose->SetActive(false);
        }
    }

    bool DoNotNeedChangeColor() const { return std::abs(pigColor->GetColor().a - 1) < 0.0001f; }

    void Update() override {
        if (!_touchingNose || DoNotNeedChangeColor()) return;
        _touchingNoseTime += Time::kStep;
        if (_touchingNoseTime <= 1) return;
        const float alpha = std::min(pigColor->GetColor().a + 0.3f * (_touchingNoseTime - 1), 1.f);
        pigColor->SetAlpha(alpha);
        _pigClickItem->IgnoreResultAnim = alpha >= 1;
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        const bool bottle = item && (item == blue || item == yellow || item == red);
        const Ref<SWItemTrigger> pig = pigColor->GetNode().Get<SWItemTrigger>();
        if (!bottle || !pig->IsInsideObj(&item->GetNode())) return SWLevelBase::OnEndDrag(event);
        _pigClickItem->IgnoreResultAnim = false;
        pigNormal->SetActive(true);
        pigTouchNose->SetActive(false);
        DoPureWater(item);
    }

    /// The bottle tips over the pig and the paint runs down it; the drag ends when it is empty.
    void DoPureWater(const Ref<SWDragItem>& bottle) {
        bottle->SetPosition(pureWaterPoint->Position());
        const Color paint = bottle->GetNode().Find("Color")->Get<Image>()->GetColor();
        Sequence()
            .Append(Animate(&bottle->GetNode()).Rotate(-75, 0.3f))
            .AppendCallback([this, paint] {
                pureWaterImage->SetColor(paint);
                pureWaterImage->SetActive(true);
            })
            .AppendInterval(0.3f)
            .Append(Animate(&pigColor->GetNode()).Tint(paint, 0.3f))
            .AppendCallback([this] {
                pureWaterImage->SetActive(false);
                // A painted pig is not the shy one: say so at once.
                _pigClickItem->ShowResult();
                EndDragItem(-1);
            });
    }
};
TRICKLET_COMPONENT(SW_Level_36);

}  // namespace tricklet::Spotwise
