#pragma once

#include <optional>
#include <string>

#include "app/ui/MonoBase.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {

class ClipPlayer;

/// An ant that walks the way it is turned (to the right, unturned) until it has left the play area.
/// Level/cells/AntCell is one.
class AntCell : public MonoBase {
public:
    static constexpr std::string_view ANI_PA = "pa";

    /// Starts and stops its legs.
    void Show();
    void Hide();

    Ref<Node> headTran;
    /// Canvas units a second.
    float speed = 0;
    /// It has left, and may go back to its pool.
    Callback<Ref<AntCell>> PushCall;
    /// With the name of what it walked into.
    Callback<Ref<AntCell>, const std::string&> TriigerEnter;

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasLeft() const;

    Ref<ClipPlayer> skeleton;
    std::optional<PlayBorders> borders_;
};

}  // namespace tricklet
