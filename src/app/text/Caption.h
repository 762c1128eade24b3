#pragma once

#include <string>

#include "engine/Component.h"

namespace tricklet {

/// Fills the label on its node with a fixed text in the player's language, and keeps it so. A key
/// that the table lacks is an error.
///
///     "Caption": "menu_music"                  a label of the game's table
///     "Caption": {"sdk": "Theme_title_find"}   a text of the SDK's
class Caption : public Component {
public:
    /// Shows another label of the game's table.
    void SetKey(std::string key);

    void Bind(Fields& f) override { f("key", key_)("sdk", sdkKey_); }

protected:
    void Awake() override;

private:
    std::optional<std::string> Find() const;
    void Refresh();

    std::string key_, sdkKey_;
};

}  // namespace tricklet
