#pragma once

#include "engine/Component.h"
#include "modes/template/module/Module.h"

namespace tricklet::Modes {

/// A component of a mode's screens. Its mode is the one named by the `MainScript` above it.
class ModeComponent : public Component {
public:
    /// Throws when it stands under no `MainScript`, and never did.
    Module& Mode() const;
    /// The same for any node.
    static Module& ModeOf(const Node& node);

protected:
    GlobalManager& Link() const { return Mode().link; }
    const std::string& GetText(const std::string& key) const { return Mode().texts.GetText(key); }
    void PlaySound(const Sound& clip) const { Mode().audio.PlaySound(clip); }
    void StopSound() const { Mode().audio.StopSound(); }

private:
    mutable Module* mode_ = nullptr;
};

}  // namespace tricklet::Modes
