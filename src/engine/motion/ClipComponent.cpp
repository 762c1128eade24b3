/*
 * Runs one clip at a time for each component: Begin resets the clock and shows the first pose, and
 * Advance then moves time, pose and events on by one step. StepAll calls Step on the running
 * components that Awake has registered, and a subclass calls Advance from there. Event handlers
 * may begin another clip in the middle of a step, so Advance touches the clock after them only if
 * none did.
 */
#include "engine/motion/ClipComponent.h"

#include "engine/Scene.h"
#include "engine/Shared.h"
#include "engine/Time.h"
#include "engine/motion/Poser.h"

namespace tricklet {
namespace {

// Rounding in the sum of steps must not cost a whole step.
constexpr float kSlack = 1e-4f;

struct Registry {
    std::vector<Ref<ClipComponent>> components;
};

}  // namespace

ClipComponent::ClipComponent() : poser_(std::make_unique<Poser>()) {}
ClipComponent::~ClipComponent() = default;

void ClipComponent::Awake() { Shared<Registry>().components.emplace_back(this); }

void ClipComponent::StepAll() {
    auto& components = Shared<Registry>().components;
    std::erase_if(components, [](const auto& component) { return !component; });
    // By index, since an event may make more.
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        ClipComponent* component = components[i].Get();
        if (component && component->IsRunning()) Guarded([&] { component->Step(); });
    }
}

void ClipComponent::Begin(ClipRef clip, bool loop, bool blend) {
    if (!clip) clip = std::make_shared<const Clip>();
    clip_ = clip;
    loop_ = loop;
    time_ = 0;
    blendLeft_ = blend ? clip->blend : 0;
    nextEvent_ = 0;
    ended_ = false;
    ++clipsBegun_;
    poser_->BeginClip();
    poser_->Show(*clip, 0, blendLeft_ > 0 ? 0 : 1);
}

// Only the fraction counts: 2.25 passes of a clip of 4 seconds set the time to 1, and -0.25 sets
// it to 3. The pose follows at the next Advance.
void ClipComponent::SetCycleOffset(float passes) {
    if (clip_ && loop_) time_ = (passes - std::floor(passes)) * clip_->seconds;
}

bool ClipComponent::Advance() {
    // This copy keeps the clip alive while an event handler replaces clip_.
    const ClipRef clip = clip_;
    if (!clip || (ended_ && !loop_ && blendLeft_ == 0)) return false;

    const float step = Time::kStep * speed_;
    blendLeft_ = std::max(blendLeft_ - step, 0.f);
    time_ += step;
    // A clip that plays once may end before its blend does. It then goes on being shown, but must
    // not report its end again.
    const bool passEnds = time_ + kSlack >= clip->seconds && (loop_ || !ended_);
    const float weight = blendLeft_ > 0 ? Eased(Ease::OutQuad, 1 - blendLeft_ / clip->blend) : 1;
    {
        // A loop, once it has blended in, goes on as it is for ever.
        std::optional<Scene::Breath> breath;
        if (loop_ && blendLeft_ == 0) breath.emplace();
        poser_->Show(*clip, time_ + kSlack, weight);
    }

    if (!SendEvents(*clip, time_ + kSlack) || !passEnds) return false;
    ended_ = true;
    if (loop_) {
        // The slack can end a pass slightly early, hence the max. A step may also be longer than
        // the clip: with 0.25 seconds and a time of 0.6, the next pass starts at 0.1.
        time_ = clip->seconds > 0 ? std::fmod(std::max(time_ - clip->seconds, 0.f), clip->seconds) : 0;
        nextEvent_ = 0;
    }
    return true;
}

/// False when a handler began another clip or stopped the component.
bool ClipComponent::SendEvents(const Clip& clip, float until) {
    const int clipsBegun = clipsBegun_;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= until) {
        // Counted on before the handler runs, since a Begin in there sets nextEvent_ to 0 and
        // counting afterwards would skip the new clip's first event.
        const std::string& handler = clip.events[nextEvent_++].handler;
        if (!GetNode().SendUp(handler))
            Log::Error("{}: nothing handles the clip event \"{}\"", GetNode().Path(), handler);
        // The counter also notices a handler that begins the same clip again, which comparing
        // clips would miss.
        if (clipsBegun != clipsBegun_ || !IsRunning()) return false;
    }
    return true;
}

}  // namespace tricklet
