/*
 * Changes a node's look in answer to named cues, and can put it back. `CueBelow` hands the
 * matching change to `Play`, which waits out any delay before `Apply` starts the tweens. Passing
 * and lasting changes have separate tween owners and separate records of the earlier state, so a
 * passing one can be undone alone. Undoing stops the tweens before it restores values, or they
 * would write over them.
 */
#include "levels/kit/Reaction.h"

#include "app/audio/AudioManager.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tween.h"

namespace tricklet {

TRICKLET_COMPONENT(Reaction);

namespace {

/// A little longer than a cross stays up.
constexpr float kPassingSeconds = 1.1f;

template <class T>
void KeepFirst(std::optional<T>& kept, const T& value) {
    // Later changes must not replace the record, or undoing would lead back to a state halfway
    // through.
    if (!kept) kept = value;
}

}  // namespace

void ReactionChange::Bind(Fields& f) {
    f("sprite", sprite)("active", active)("by", by)("scale", scale)("rotation", rotation)("opacity", opacity);
    f("wobble", wobble)("seconds", seconds)("delay", delay)("sound", sound)("passing", passing);
    f("grow", grow);
}

void Reaction::Bind(Fields& f) { f("solved", solved_)("wrong", wrong_)("blamed", blamed_)("on", on_); }

void Reaction::CueBelow(Node& top, std::string_view cue) {
    for (const Ref<Reaction>& reaction : top.GetAllBelow<Reaction>()) {
        // Done even where there is no "solved" answer, so no passing look outlives the tick.
        if (cue == "solved") reaction->EndPassing();
        if (cue == "solved" && reaction->solved_) reaction->Play(*reaction->solved_, false);
        if (cue == "wrong" && reaction->wrong_) reaction->Play(*reaction->wrong_, true);
        if (cue == "blamed" && reaction->blamed_) reaction->Play(*reaction->blamed_, true);
        if (const auto own = reaction->on_.find(std::string(cue)); own != reaction->on_.end()) {
            reaction->Play(own->second, own->second.passing);
        }
    }
}

// Waits are tweens, not routines: they have to run while the node is hidden.
void Reaction::Play(const Change& change, bool passing) {
    // Comes first so that a change applied at once records the node's lasting look, not a passing
    // one.
    EndPassing();
    Object& owner = passing ? passing_ : *this;
    // Holds `change` by reference through the delay, so callers must pass one of the reaction's
    // own members, never a temporary.
    const auto apply = [this, &change, passing] { Apply(change, passing); };
    change.delay > 0 ? void(owner.Sequence().AppendInterval(change.delay).AppendCallback(apply)) : apply();
    if (passing) owner.Sequence().AppendInterval(kPassingSeconds).AppendCallback([this] { EndPassing(); });
}

void Reaction::Apply(const Change& change, bool passing) {
    Node& node = GetNode();
    Before& before = passing ? beforePassing_ : beforeLasting_;
    NodeTweens animate = (passing ? passing_ : *this).Animate(this);
    if (change.sprite) {
        KeepFirst(before.sprite, Get<Image>()->GetSprite());
        Get<Image>()->SetSprite(*change.sprite);
    }
    if (change.active && *change.active != node.IsActiveSelf()) {
        KeepFirst(before.active, node.IsActiveSelf());
        node.SetActive(*change.active);
        // Pops up from 30% of its size: the tween takes the present scale as its goal before the
        // node is shrunk, so 1 starts again at 0.3. A change with a `scale` of its own is left to
        // the block below, as both would drive the same value.
        if (*change.active && !change.scale) {
            KeepFirst(before.scale, node.Scale());
            grow_.Kill();
            grow_ = animate.Scale(node.Scale(), change.seconds).SetEase(Ease::OutBack);
            node.SetScale(node.Scale() * 0.3f);
        }
    }
    if (change.by) {
        KeepFirst(before.position, node.AnchoredPosition());
        move_.Kill();
        // Counts from where the node stands now, so a lasting move that is cued twice goes twice
        // as far, while the record still holds the first position.
        move_ = animate.MoveAnchored(node.AnchoredPosition() + *change.by, change.seconds)
                    .SetEase(Ease::InOutQuad);
    }
    if (change.scale) {
        KeepFirst(before.scale, node.Scale());
        grow_.Kill();
        grow_ = animate.Scale(*change.scale, change.seconds).SetEase(change.grow);
    }
    if (change.rotation || change.wobble != 0) {
        // Cues can come faster than they play, and turns that overlapped would leave the node askew.
        wobble_.Complete();
        // A wobble alone lets a running spin go on.
        if (change.rotation) spin_.Kill();
        KeepFirst(before.rotation, node.Rotation());
    }
    // `rotation` is the angle to end at and `Spin` is given the difference: from 30 to 90 it turns
    // by 60.
    if (change.rotation) spin_ = animate.Spin(*change.rotation - node.Rotation(), change.seconds);
    if (change.wobble != 0) wobble_ = animate.PunchRotation(change.wobble, change.seconds);
    if (change.opacity) {
        KeepFirst(before.opacity, node.Opacity());
        fade_.Kill();
        fade_ = animate.FadeAll(*change.opacity, change.seconds);
    }
    if (change.sound) AudioManager::PlayOnce(change.sound);
}

void Reaction::Restore(Before& before) {
    Node& node = GetNode();
    if (before.sprite) Get<Image>()->SetSprite(*before.sprite);
    if (before.active) node.SetActive(*before.active);
    if (before.position) node.SetAnchoredPosition(*before.position);
    if (before.scale) node.SetScale(*before.scale);
    if (before.rotation) node.SetRotation(*before.rotation);
    if (before.opacity) node.SetOpacity(*before.opacity);
    // Emptied so that a second call does nothing and the next change records afresh.
    before = {};
}

void Reaction::EndPassing() {
    passing_.KillTweens();
    Restore(beforePassing_);
}

void Reaction::Reset() {
    // Passing changes go first, because their record may hold a lasting look. If opacity went from
    // 1 to a lasting 0.5 and then a passing 0, this gives 0.5 and the last line gives 1.
    EndPassing();
    KillTweens();
    Restore(beforeLasting_);
}

}  // namespace tricklet
