#pragma once

#include <optional>
#include <string>

#include "framework/widgets/TextBlend.h"
#include "modes/template/dialogs/BaseDialog.h"

namespace tricklet::Modes {

/// Shows a level's hint, and lets the player report that it did not help.
class TipDialog : public BaseDialog {
public:
    /// `childIndex` is the step, from 0, in a level that has a hint for each.
    static void Open(Ref<Node> parent, std::string content, int resLevel, std::optional<int> childIndex = {});

    void Bind(Fields& f) override;

private:
    std::string_view PanelName() const override { return "tip_dialog"; }
    Vec2 GetDefaultSize() const override { return {940, 1600}; }
    void OnStart() override;
    void OnClickUnKnow();

    Ref<Text> title, btn, unKnowText;
    Ref<Kestrel::TextBlend> content;
    /// The underline of `unKnowText`.
    Ref<Node> lineRect;

    /// As it is reported: "lv7", "lv12_1".
    std::string levelName_;
};

}  // namespace tricklet::Modes
