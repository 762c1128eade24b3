#pragma once

#include <memory>

#include "engine/Component.h"

namespace tricklet {

struct Clip;
class Poser;

/// A keyframe clip whose tracks have found their nodes; docs/animation.md says how to write one.
using ClipRef = std::shared_ptr<const Clip>;
void Read(const FieldValue& value, ClipRef& out);

/// What `Animator` and `ClipPlayer` share: one clip at a time poses the nodes, after each step's
/// tweens and only while the component is running. What the present clip does not move is at rest.
class ClipComponent : public Component {
public:
    ClipComponent();
    ~ClipComponent() override;

    /// 1 is the pace at which the clips were written; 0 holds them.
    void SetSpeed(float speed) { speed_ = std::max(speed, 0.f); }
    /// Puts a looping clip this many passes from its beginning, so that copies do not move in step.
    void SetCycleOffset(float passes);

    /// Advances all that are running. The engine calls this.
    static void StepAll();

protected:
    void Awake() override;
    virtual void Step() = 0;

    /// Shows the clip's first pose; with `blend`, it eases in from the present one if it asks to.
    /// No clip is the rest pose.
    void Begin(ClipRef clip, bool loop, bool blend = true);
    /// Moves on by one step and sends the events passed. True when that ended a pass, unless an event
    /// began another clip or stopped the component.
    bool Advance();
    /// Whether the present clip has been played through at least once.
    bool HasEnded() const { return ended_; }
    /// It has ended, and does not loop.
    bool IsHolding() const { return ended_ && !loop_; }

    float speed_ = 1;

private:
    bool SendEvents(const Clip& clip, float until);

    std::unique_ptr<Poser> poser_;
    ClipRef clip_;
    float time_ = 0, blendLeft_ = 0;
    std::size_t nextEvent_ = 0;
    int clipsBegun_ = 0;
    bool loop_ = false, ended_ = true;
};

}  // namespace tricklet
