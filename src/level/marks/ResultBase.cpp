/*
 * Plays a mark's animations and passes their end on. SetShow and SetHide pull the animator's
 * triggers, and the named handlers run the callbacks that InitAction stored. ResultRoot does this
 * for a tick and a cross that may each be missing; its Init hides them and gives them their
 * callbacks before they are shown.
 */
#include "level/marks/ResultBase.h"

#include "engine/Scene.h"
#include "engine/motion/Animator.h"

namespace tricklet {

TRICKLET_COMPONENT(ResultBase);
TRICKLET_COMPONENT(ResultRoot);

void ResultBase::Bind(Fields& f) {
    f.Optional("aside", aside_);
    f.Handler("ShowCompleted", [this] { ShowCompleted(); }).Handler("HideCompleted", [this] {
        HideCompleted();
    });
}

void ResultBase::InitAction(Callback<> shown, Callback<> gone) {
    showAction_ = std::move(shown);
    hideAction_ = std::move(gone);
}

void ResultBase::SetShow() {
    if (aside_) {
        const Vec2 offset = aside_->AnchoredPosition();
        // On a screen 1080 wide the part changes sides beyond 842.4. Taking the absolute offset
        // first keeps repeated calls from flipping it back and forth.
        const bool nearRightEdge = Position().x > Scene::I().ScreenSize().x * 0.78f;
        aside_->SetAnchoredPosition({std::abs(offset.x) * (nearRightEdge ? -1 : 1), offset.y});
    }
    if (const auto animator = Get<Animator>()) animator->SetTrigger("Show");
}

void ResultBase::SetHide() {
    if (const auto animator = Get<Animator>()) animator->SetTrigger("Hide");
}

void ResultRoot::Bind(Fields& f) {
    f.Optional("TrueAnima", tick_).Optional("FalseAnima", cross_);
    f.Handler("ShowTrue", [this] { ShowTrue(); }).Handler("ShowFalse", [this] { ShowFalse(); });
}

void ResultRoot::Init(const Callback<>& shown, const Callback<>& gone) {
    for (const Ref<ResultBase> mark : {tick_, cross_}) {
        if (!mark) continue;
        mark->SetActive(false);
        mark->InitAction(shown, gone);
    }
}

void ResultRoot::ShowTrue() {
    if (!tick_) return;
    tick_->SetActive(true);
    tick_->SetShow();
}

void ResultRoot::ShowFalse() {
    if (!cross_) return;
    cross_->SetActive(true);
    cross_->SetShow();
    // Both triggers are set together, so the cross goes without a further call, while the tick
    // stays.
    cross_->SetHide();
}

}  // namespace tricklet
