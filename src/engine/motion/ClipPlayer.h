#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/motion/ClipComponent.h"

namespace tricklet {

/// Plays named clips on demand: a character's moves, a puff of smoke. It pauses while it is hidden or
/// disabled, and a clip that has ended keeps its last pose. An unknown name throws.
///
///     man->Play("laugh");
///     man->QueueLoop("idle");
///
/// Fields: "clips" (by name); "loop" or "play" (the clip that it begins with); "speed".
class ClipPlayer : public ClipComponent {
public:
    /// Once from its beginning, in place of whatever is playing or queued. `onEnd` is dropped if the
    /// clip is replaced first.
    void Play(std::string_view clip, Callback<> onEnd = {});
    void PlayLoop(std::string_view clip);
    /// After what is playing or queued; a loop gives way at the end of its pass.
    void Queue(std::string_view clip, Callback<> onEnd = {});
    void QueueLoop(std::string_view clip);
    /// Stops where it is and forgets the queue.
    void Clear();
    /// The same, and back to the rest pose.
    void Reset();

    bool Has(std::string_view clip) const { return clips_.contains(std::string(clip)); }
    /// Empty when nothing is playing.
    const std::string& Current() const { return current_; }
    /// Of one pass at speed 1, in seconds.
    float Duration(std::string_view clip) const;

    /// At the end of every pass of every clip, with its name.
    Signal<std::string> onComplete;

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void Step() override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        Callback<> onEnd;
    };

    const ClipRef& Find(std::string_view clip) const;
    void Replace(Entry entry);
    void Enqueue(Entry entry);
    void BeginFirst();

    std::map<std::string, ClipRef> clips_;
    std::optional<std::string> firstLoop_, firstPlay_;
    /// The one that is playing comes first.
    std::deque<Entry> queue_;
    std::string current_;
};

}  // namespace tricklet
