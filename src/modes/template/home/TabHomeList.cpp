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

    // The game may start in the mode, with no home screen around the list; a level that does not open, as
    // after a damaged save, must not leave the player on a list with no way back to it.
    void OnLevelRefused() override { Link().SendMessage(Kestrel_Const::BACKTOLIST); }
};
TRICKLET_COMPONENT(TabHomeList);

}  // namespace tricklet::Modes
