#pragma once

#include <map>

#include "app/text/LanOption.h"
#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"
#include "framework/panels/StockPanels.h"
#include "sdk/i18n/SystemLanguageExtend.h"

namespace tricklet {

/// The choice of language. Each is listed under its own name, the current one first.
class LanPanel : public Kestrel::ScreenPanel {
public:
    void Bind(Fields& f) override;
    void Initialized() override;
    void InitLayout() override;

protected:
    void UpdatePanel() override;
    void UpdateText() override;
    void Dismiss() override;

private:
    void Choose(HostSDK::SystemLanguageExtend language);

    /// An entry's node takes the English name of its language.
    Template lanOpObj;
    Ref<Button> backGameBtn;
    Ref<Node> titleImg, topContent, optionContent;
    Ref<Text> titleText;
    Ref<ScrollView> scrollRect;
    /// The ink of an entry, and of the current language's.
    Color oriCol, selCol;

    std::map<HostSDK::SystemLanguageExtend, Ref<LanOption>> lanOptions_;
};

}  // namespace tricklet
