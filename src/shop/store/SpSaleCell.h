#pragma once

#include <optional>

#include "engine/Device.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"

namespace tricklet {

/// A sale that a remote parameter announces.
struct SpecialEvent {
    bool isOpen = false;
    /// In UTC.
    LocalTime endTime;
};

/// The special sale, with the time that is left of it.
class SpSaleCell : public Component {
public:
    /// Shows the cell if there is a sale for this player, and otherwise hides it.
    void Init();

    void Bind(Fields& f) override { f("spBtn", spBtn_)("spTime", spTime_); }

private:
    void Awake() override;
    void Update() override;

    Ref<Button> spBtn_;
    Ref<Text> spTime_;
    std::optional<SpecialEvent> sale_;
    bool running_ = false;
};

}  // namespace tricklet
