/*
 * Shared moves for the prank levels: switching looks, timing the closing grumble and building
 * tweens. The tween builders hand back what they start, so a level can append to it, loop it or
 * kill it.
 */
#include "modes/fool/FoolLevel.h"

#include "engine/draw/Graphic.h"

namespace tricklet::Fool {

void FoolLevel::ShowOnly(Ref<Node> owner, std::string_view look) {
    // If no child has that name, all of them end up hidden.
    for (const Ref<Node>& child : owner->Children()) child->SetActive(child->Name() == look);
}

bool FoolLevel::IsFasterThan(const Gesture& gesture, float units) const {
    // The longer axis alone counts, so a slanting move is not measured by its full length.
    return GetEventPos(std::max(std::abs(gesture.delta.x), std::abs(gesture.delta.y))) > units;
}

void FoolLevel::Grumble(Ref<Node> man, float delay, float end) {
    After(delay, [this, man] {
        PlaySound(lv_1_anger);
        SwitchLook(man, "h1", "h2");
    });
    // Both waits run from the call, so `end` has to be the larger one for the grumble to be heard
    // before the level is over.
    After(end, [this] { GameOver(); });
}

Tween FoolLevel::KnockTwice(Ref<Node> tool, Vec2 spot, float down, float up, float pause,
                            const Sound& knock) {
    // Holds its own copy of the sound, because it runs after this call has returned and the
    // reference may be gone by then.
    const auto sound = [this, knock] { PlaySound(knock); };
    return Sequence()
        .Append(Animate(tool).Move(spot, 0.3f))
        .Join(Animate(tool).Rotate(down, 0.3f))
        .AppendInterval(pause)
        .AppendCallback(sound)
        .Append(Animate(tool).Rotate(up, 0.1f))
        .Append(Animate(tool).Rotate(down, 0.1f))
        .AppendCallback(sound)
        .Append(Animate(tool).Rotate(up, 0.1f));
}

Tween FoolLevel::Wobble(Ref<Node> obj, float degrees, float stepSeconds) {
    Tween wobble = Sequence();
    // Ending on 0 lets passes join without a jump; at 0.05 s a step, one pass takes 0.2 s.
    for (const float angle : {degrees, 0.f, -degrees, 0.f})
        wobble.Append(Animate(obj).Rotate(angle, stepSeconds));
    return wobble;
}

Tween FoolLevel::Every(float seconds, std::function<void()> action) {
    return Sequence().AppendInterval(seconds).AppendCallback(std::move(action)).LoopForever();
}

std::vector<Tween> FoolLevel::ShowMusicAnimation(Ref<Node> music) {
    const Ref<Node> start = music->Find("start");
    std::vector<Tween> loops;
    for (const Ref<Node>& note : music->Children()) {
        if (note == start) continue;
        // The resting place is copied here, before pose(0) moves the note to the start. The note
        // grows as it rises and shrinks to nothing on arrival.
        const auto pose = [note, from = start->LocalPosition(), to = note->LocalPosition()](float way) {
            note->SetLocalPosition(Lerp(from, to, way));
            note->SetScale(way < 1 ? way : 0);
        };
        pose(0);
        note->Get<Graphic>()->SetAlpha(0);
        // The place among the siblings staggers the notes: index 2 sets off at 0.6 s, is fully
        // visible at 1.2 and gone at 1.8.
        const float delay = 0.3f * static_cast<float>(note->SiblingIndex());
        loops.push_back(Sequence()
                            .Insert(delay, AnimateValue(0, 1, 1.2f, pose))
                            .Insert(delay, Animate(note).Fade(1, 0.6f))
                            .Insert(delay + 0.6f, Animate(note).Fade(0, 0.6f))
                            .AppendInterval(delay + 1.4f)
                            .LoopForever());
    }
    return loops;
}

}  // namespace tricklet::Fool
