#pragma once

#include <string>

#include "engine/Component.h"

namespace tricklet {

/// Fills the label on its node with a fixed text in the player's language, and keeps it so.
///
///     "Caption": "menu_music"                  a label of the game's table
///     "Caption": {"sdk": "Theme_title_find"}   a text of the SDK's
class Caption : public Component {
public:
    /// Shows another label of the game's table.
    void SetKey(std::string key);
    /// None when the table lacks the key.
    std::optional<std::string> Find() const;

    void Bind(Fields& f) override { f("key", key_)("sdk", sdkKey_); }

protected:
    void Awake() override;

private:
    void Refresh();

    std::string key_, sdkKey_;
};

}  // namespace tricklet
