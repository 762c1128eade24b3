#pragma once

#include "engine/Component.h"

namespace tricklet {

/// Clock hands that turn for decoration, faster than real ones.
class Clock : public Component {
public:
    /// Sets the minute hand at random.
    void Begin();

    void Bind(Fields& f) override;

protected:
    void Update() override;

private:
    Ref<Node> minTran, secondTran;
};

}  // namespace tricklet
