/*
 * Offers two buttons that both end in Choose, which reports the choice to analytics, starts the
 * chosen mode and then closes the panel.
 */
#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"

namespace tricklet {

/// Lets a new player begin with the detective mode or with the normal levels.
class UserSelectPanel : public Kestrel::UIPanelBase {
    Ref<Button> btnDetective, btnNormal;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("btnDetective", btnDetective)("btnNormal", btnNormal);
    }
    void Initialized() override {
        btnDetective->onClick.Connect(this, [this] { Choose(LevelType::detective); });
        btnNormal->onClick.Connect(this, [this] { Choose(LevelType::normal); });
    }

    void Choose(LevelType mode) {
        // Without this check a second tap during the slide could report another choice and start
        // another mode on top of the first.
        if (!IsShown()) return;  // sliding out
        if (mode == LevelType::detective) {
            // Only this branch hides PlayPanel itself, and it does so before the theme is entered.
            Kestrel::UIPanelManager::I().HidePanel("PlayPanel", true);
            Report("del");
            LevelManager::I().EnterExTheme(mode, 0);
        } else {
            Report("normal");
            LevelManager::I().ShowLevel(mode, 1);
        }
        AudioManager::PlayBtnClick();
        Close(true);
    }
    // The choice goes out as "del" or "normal"; changing either text would split the counts that
    // analytics keep for it.
    static void Report(const char* choice) {
        SDKManager::OnEventPX_Array(
            {{"event_name", "counting"}, {"target_key", "initial_mode_selection"}, {"target_id", choice}});
    }
};
TRICKLET_COMPONENT(UserSelectPanel);

}  // namespace tricklet
