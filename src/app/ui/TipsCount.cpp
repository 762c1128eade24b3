#include "app/progress/ProfitManager.h"
#include "engine/draw/Text.h"

namespace tricklet {

/// Keeps the label on its node showing the number of tips.
class TipsCount : public Component {
    void OnEnable() override { Update(); }
    void Update() override {
        const int tips = ProfitManager::I().Tips();
        if (std::exchange(shown_, tips) != tips) Get<Text>()->SetText(std::to_string(tips));
    }

    std::optional<int> shown_;
};

TRICKLET_COMPONENT(TipsCount);

}  // namespace tricklet
