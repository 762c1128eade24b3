#pragma once

#include <string>

#include "engine/Component.h"
#include "modes/template/module/Module.h"

namespace tricklet::Modes {

/// A mode's entry, on the root of its home list. It holds the link to the application open for as long
/// as the mode is loaded, shown or not.
class MainScript : public Component {
public:
    Module& Mode() const { return Module::Named(mode); }

    void Bind(Fields& f) override { f("mode", mode)("click", click)("dialog_show", dialog_show); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string mode;
    Sound click, dialog_show;
};

}  // namespace tricklet::Modes
