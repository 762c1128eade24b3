#include "modes/template/home/HomeListBase.h"

namespace tricklet::Modes {

/// The home list of a mode that fills the screen: it has a way back to the application, and tells that
/// when the mode is finished.
class HomeList : public HomeListBase {
    static constexpr std::string_view kPanel = "home_list";

    bool isShowReward_ = false;

    void Bind(Fields& f) override {
        HomeListBase::Bind(f);
        f.Handler("OnClickBack", [this] { OnClickBack(); });
        f.Handler("FixRewardState", [this] { FixRewardState(); });
    }

    void Start() override {
        Link().ReportPanelShown(kPanel, Kestrel::PanelLevel::popup);
        Link().onGoHomes.Connect(this, &HomeList::OnClickBack);
        HomeListBase::Start();
    }

    // The list is updated before the play screen, so it never sees the press that closed that.
    void Update() override {
        HomeListBase::Update();
        if (IsGameOpen()) return;
        if (Link().WasBackPressed()) OnClickBack();
        PassOnReward();
    }

    void OnListBuilt() override { FixRewardState(); }
    void FixRewardState() { isShowReward_ = Mode().prefs.IsShowReward(); }

    void PassOnReward() {
        if (std::exchange(isShowReward_, false))
            Link().SendMessage(Kestrel_Const::THEME_COMPLETED, {Mode().config.FLAG});
    }

    void OnClickBack() {
        if (Mode().build.isDebug) return;
        Link().ReportPanelHidden(kPanel, Kestrel::PanelLevel::popup);
        Link().SendMessage(Kestrel_Const::THEME_EXIT);
    }
};
TRICKLET_COMPONENT(HomeList);

}  // namespace tricklet::Modes
