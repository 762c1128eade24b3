#pragma once

#include <chrono>

#include "engine/Component.h"
#include "engine/draw/Text.h"

namespace tricklet {

/// Shows, on top of everything, how many steps the game really takes each second. For developers.
class ShowFPS : public Component {
public:
    void Bind(Fields& f) override { f("updateInterval", updateInterval)("fpsTarget", fpsTarget); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Real seconds for each measurement.
    float updateInterval = 0.5f;
    int fpsTarget = 0;

    Ref<Text> label_;
    std::chrono::steady_clock::time_point lastInterval_;
    int frames_ = 0;
};

}  // namespace tricklet
