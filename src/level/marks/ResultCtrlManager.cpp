/*
 * Shows ticks, crosses and neutral marks from three pools, with their sounds, and announces each
 * through markShown. Take brings a mark on screen and records it as shown; the caller then sets
 * its callbacks. Marks stay in the shown list, even after they have faded, until Clear puts them
 * back in their pools.
 */
#include "level/marks/ResultCtrlManager.h"

#include "app/audio/AudioManager.h"
#include "app/util/Utils.h"
#include "level/LevelManager.h"
#include "level/marks/ResultBase.h"

namespace tricklet {

void ResultCtrlManager::Init() {
    ticks_.spare = OptionsPool<ResultBase>(Template::Load("Modules/ResultTrue"));
    crosses_.spare = OptionsPool<ResultBase>(Template::Load("Modules/ResultFalse"));
    neutrals_.spare = OptionsPool<ResultBase>(Template::Load("Modules/ResultMark"));
}

void ResultCtrlManager::ShowTrue(Vec2 position, Callback<> shown) {
    LevelManager::I().LevelMask(true);
    AudioManager::PlayTrue();
    for (const Ref<ResultBase> cross : crosses_.shown) {
        if (cross) cross->InitAction({}, {});
    }
    // A pooled mark still holds the callbacks of its last use, so both are replaced, the unused
    // one with an empty one.
    Take(ticks_, position)->InitAction(std::move(shown), {});
    markShown(MarkKind::Tick);
}

void ResultCtrlManager::ShowFalse(Vec2 position, Callback<> gone) {
    AudioManager::PlayFalse();
    Utils::Vibrate();
    const Ref<ResultBase> cross = Take(crosses_, position);
    cross->InitAction({}, std::move(gone));
    // Set right after the show trigger, so that the cross leaves by itself.
    cross->SetHide();
    LevelManager::I().LevelExitEvent(FinishType::Fail);
    markShown(MarkKind::Cross);
}

void ResultCtrlManager::ShowMark(Vec2 position, Callback<> gone) {
    AudioManager::PlayTrue();
    const Ref<ResultBase> mark = Take(neutrals_, position);
    mark->InitAction({}, std::move(gone));
    mark->SetHide();
    markShown(MarkKind::Neutral);
}

Ref<ResultBase> ResultCtrlManager::Take(Pool& pool, Vec2 position) {
    const Ref<ResultBase> mark = pool.shown.emplace_back(pool.spare.PopOne());
    // The parent is set before the position, because keeping the local pose under a new parent
    // would move a mark already placed.
    if (resultParent_) mark->GetNode().SetParent(resultParent_, Keep::LocalPose);
    mark->SetActive(true);
    mark->SetPosition(position);
    mark->SetShow();
    return mark;
}

void ResultCtrlManager::Clear() {
    for (Pool* pool : {&ticks_, &crosses_, &neutrals_}) {
        for (const Ref<ResultBase> mark : std::exchange(pool->shown, {})) {
            // A mark that no longer exists is dropped instead of going back to the pool.
            if (!mark) continue;
            mark->SetActive(false);
            pool->spare.PushOne(mark);
        }
    }
}

}  // namespace tricklet
