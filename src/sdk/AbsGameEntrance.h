#pragma once

#include "engine/Component.h"

namespace tricklet::HostSDK {

/// Which game a native host asks for.
struct GameInfo {
    std::int64_t Map = 0;
    std::int64_t Archive = 0;
    std::optional<std::string> Param;

    /// Reads "map#archive" or "map#archive#param".
    static std::optional<GameInfo> Parse(std::string_view text);
    bool operator==(const GameInfo&) const = default;
};

/// The object that a native host finds by name, to start a game of its choosing.
class AbsGameEntrance : public Component {
public:
    /// A text that is no `GameInfo` is logged, and the game starts without one.
    void StartGame(std::string_view text);

protected:
    virtual void StartGame(const std::optional<GameInfo>& info) = 0;
    void Awake() override { GetNode().SetName("_NQ_GE_"); }
};

}  // namespace tricklet::HostSDK
