#pragma once

#include "app/LevelType.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet {

class Template;

/// The empty screen in which a themed module lives. Shown with [LevelType], and optionally a `Callback<>`
/// that runs if the module had to be loaded, once it has been.
class ThemeModulesPanel : public Kestrel::UIPanelBase {
public:
    /// The command to let go of the module.
    static constexpr int kRelease = 1;

    void Show(const Kestrel::Args& para) override;
    void Invoke(int id, const Kestrel::Args& objs) override;

private:
    void OnHide() override;
    void Load(LevelType type, Callback<> callBack);
    void OnLoaded(const Template& homeList, Callback<> callBack);

    /// The module that it holds; normal while it is empty.
    LevelType curLevelType_ = LevelType::normal;
};

}  // namespace tricklet
