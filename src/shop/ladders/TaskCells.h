#pragma once

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace tricklet {

// The rows of a list of tasks. No screen shows such a list at present.

/// How near the player is to having solved so many normal levels.
class TaskProgress : public Component {
public:
    /// Answers whether they have.
    bool ShowTowards(int levels);

    void Bind(Fields& f) override { f("slider", slider_)("rateText", rateText_); }

private:
    Ref<Slider> slider_;
    Ref<Text> rateText_;
};

/// A step of the task ladder.
class TaskOption : public Component {
public:
    void InitTask(int index);

    void Bind(Fields& f) override;

private:
    Ref<Text> titleText_, rewardText_;
    Ref<TaskProgress> progress_;
    Ref<Button> btn_;
};

/// Today's check-in.
class TaskDailyOption : public Component {
public:
    /// `day` counts from 0.
    void InitTask(int day, bool canCheck);
    /// Gets the day.
    Callback<int> CheckActionCall;

    void Bind(Fields& f) override;

private:
    Ref<Text> rewardText_;
    Ref<Node> norObj_, giftObj_;
    Ref<Button> btn_;
};

/// A tip for a video.
class TaskAdOption : public Component {
public:
    void InitTask() { UpdateAdStatus(false); }
    void UpdateAdStatus(bool ready);

    void Bind(Fields& f) override { f("btn", btn_); }

private:
    Ref<Button> btn_;
};

}  // namespace tricklet
