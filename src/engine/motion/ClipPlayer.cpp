/*
 * Plays clips from a queue whose first entry is the one on show. Enqueue begins an entry at once
 * if it is alone, and Step begins the next when Advance reports the end of a pass. With an empty
 * queue Step does nothing, so the last pose stays until another clip begins or Reset is called.
 */
#include "engine/motion/ClipPlayer.h"

#include "engine/motion/Clip.h"

namespace tricklet {

TRICKLET_COMPONENT(ClipPlayer);

void ClipPlayer::Bind(Fields& f) {
    f("clips", clips_)("loop", firstLoop_)("play", firstPlay_)("speed", speed_).State("clip", current_);
}

void ClipPlayer::Awake() {
    ClipComponent::Awake();
    // Clips asked for before Awake take precedence over those in the fields. With both fields set,
    // "play" runs once and "loop" follows it.
    if (!queue_.empty()) return;
    if (firstPlay_) Queue(*firstPlay_);
    if (firstLoop_) QueueLoop(*firstLoop_);
}

void ClipPlayer::Play(std::string_view clip, Callback<> onEnd) {
    Replace({std::string(clip), false, std::move(onEnd)});
}
void ClipPlayer::PlayLoop(std::string_view clip) { Replace({std::string(clip), true, {}}); }
void ClipPlayer::Queue(std::string_view clip, Callback<> onEnd) {
    Enqueue({std::string(clip), false, std::move(onEnd)});
}
void ClipPlayer::QueueLoop(std::string_view clip) { Enqueue({std::string(clip), true, {}}); }

void ClipPlayer::Clear() {
    queue_.clear();
    current_.clear();
}

void ClipPlayer::Reset() {
    Clear();
    Begin(nullptr, false);
}

float ClipPlayer::Duration(std::string_view clip) const { return Find(clip)->seconds; }

const ClipRef& ClipPlayer::Find(std::string_view clip) const {
    const auto found = clips_.find(std::string(clip));
    if (found == clips_.end()) throw Error("{} has no clip \"{}\"", GetNode().Path(), clip);
    return found->second;
}

void ClipPlayer::Replace(Entry entry) {
    Clear();
    Enqueue(std::move(entry));
}

void ClipPlayer::Enqueue(Entry entry) {
    Find(entry.name);  // so that a wrong name fails where it was given
    queue_.push_back(std::move(entry));
    if (queue_.size() == 1) BeginFirst();
}

void ClipPlayer::BeginFirst() {
    current_ = queue_.front().name;
    Begin(Find(current_), queue_.front().loop);
}

void ClipPlayer::Step() {
    // An event may clear the queue.
    if (queue_.empty() || !Advance() || queue_.empty()) return;

    // A copy, since the entry is popped below and the handlers may change the queue.
    const Entry ended = queue_.front();
    // A loop with nothing behind it stays in the queue, and Advance has already wrapped its time.
    if (!ended.loop || queue_.size() > 1) {
        queue_.pop_front();
        current_.clear();
        if (!queue_.empty()) BeginFirst();
    }
    // Called once the queue has moved on, so that a Play in a handler replaces the next clip and
    // is not itself popped.
    ended.onEnd();
    onComplete(ended.name);
}

}  // namespace tricklet
