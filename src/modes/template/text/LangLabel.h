#pragma once

#include <optional>
#include <string>

#include "modes/template/module/ModeComponent.h"

namespace tricklet::Modes {

/// Keeps the `Text` on its node at one of the mode's texts: `"LangLabel": "ui_home_title"`.
class LangLabel : public ModeComponent {
public:
    /// With no key, the label keeps the text that it has.
    void SetLabelKey(std::optional<std::string> key);

    void Bind(Fields& f) override { f("labelKey", labelKey); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLangChange();

    std::optional<std::string> labelKey;
};

}  // namespace tricklet::Modes
