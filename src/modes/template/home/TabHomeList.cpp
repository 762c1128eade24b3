#include "engine/ui/LayoutGroup.h"
#include "modes/template/home/HomeListBase.h"

namespace tricklet::Modes {

/// The home list of a mode that is a tab of the application's home screen, below that screen's header.
class TabHomeList : public HomeListBase {
    static constexpr float kHeaderHeight = 200;

    void Start() override {
        const Ref<LayoutGroup> layout = listObj->Get<LayoutGroup>();
        Insets padding = layout->Padding();
        padding.top = std::trunc(Link().GetSafeAreaTop()) + kHeaderHeight;
        layout->SetPadding(padding);
        HomeListBase::Start();
    }
};
TRICKLET_COMPONENT(TabHomeList);

}  // namespace tricklet::Modes
