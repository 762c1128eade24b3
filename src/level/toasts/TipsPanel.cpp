#include "level/toasts/TipsPanel.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "level/panels/PlayPanelIds.h"
#include "level/toasts/KeyCell.h"
#include "level/toasts/TipKeyMessage.h"

namespace tricklet {
namespace {

constexpr float kTopBarCentre = 114;
/// Seconds.
constexpr float kBurst = 0.2f, kFlight = 1, kTextFade = 0.5f, kTextStay = 1;

}  // namespace

TRICKLET_COMPONENT(TipsPanel);

void TipsPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("keyMessageObj", badges_)("keyCellObj", bulbs_)("textMessObj", texts_)("topContent", topContent_);
    f("centerPos", centerPos_)("startTrans", startTrans_)("endTrans", endTrans_)("keyCellTarget",
                                                                                 keyCellTarget_);
}

void TipsPanel::InitLayout() {
    UIPanelBase::InitLayout();
    topContent_->SetAnchoredPosition({0, -kTopBarCentre - Kestrel::UIPanelManager::I().GetSafeAreaTop()});
}

void TipsPanel::Show(const Kestrel::Args& para) {
    const auto text = para.Find<std::string>(0);
    const TipMessage message = text ? TipMessage{TipType::Message, *text, 0, {}} : para.Get<TipMessage>(0);
    // Like every panel, a toast pauses the level until it is gone: the tap that dismisses it is no move.
    UIPanelBase::Show(para);
    if (message.tipType == TipType::UpdateKey) {
        ShowBadge(message);
    } else {
        ShowText(message);
    }
}

void TipsPanel::OnUpdate() {
    const auto touches = Input::I().Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) Close();
}

template <class Cell>
Ref<Cell> TipsPanel::Take(OptionsPool<Cell>& pool) {
    const Ref<Cell> cell = pool.PopOne();
    cell->GetNode().SetParent(GetNode().Parent(), Keep::LocalPose);
    cell->SetActive(true);
    return cell;
}

template <class Cell, class Ended>
Callback<Ref<Ended>> TipsPanel::PutBack(OptionsPool<Cell>& pool, Ref<Cell> cell, Callback<> then) {
    return {this, [&pool, cell, then = std::move(then)](Ref<Ended>) {
                cell->SetActive(false);
                pool.PushOne(cell);
                then();
            }};
}

void TipsPanel::ShowText(const TipMessage& message) {
    const Ref<MessageCell> cell = Take(texts_);
    cell->UpdateValue(message.message);
    cell->BeginAnimation(centerPos_->Position(), PutBack(texts_, cell, message.callBack), kTextFade,
                         kTextStay, kTextFade);
}

void TipsPanel::ShowBadge(const TipMessage& message) {
    const Ref<TipKeyMessage> badge = Take(badges_);
    badge->UpdateValue(message.message);
    badge->BeginFlight(message.subType, NextStartPoint()->Position(), endTrans_->Position(),
                       PutBack<TipKeyMessage, MessageCell>(badges_, badge), kFlight);
    if (message.subType != 0 || !message.message.starts_with('+')) return message.callBack();

    const Ref<KeyCell> bulb = Take(bulbs_);
    const Ref<Node> counter = AskPlayPanel<Ref<Node>>(PlayQuery::TipsCounter).value_or(keyCellTarget_);
    bulb->BeginAnimation(badge->GetKeyTran(), counter, PutBack(bulbs_, bulb, message.callBack), kFlight);
}

Ref<Node> TipsPanel::NextStartPoint() {
    if (Time::Elapsed() - burstStart_ >= kBurst) {
        burstStart_ = Time::Elapsed();
        burstSize_ = 0;
    }
    return startTrans_.at(burstSize_++ % startTrans_.size());
}

}  // namespace tricklet
