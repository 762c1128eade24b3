#pragma once

#include <vector>

#include "app/ui/OptionsPool.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

class ResultBase;

enum class MarkKind { Tick, Cross, Neutral };

/// Shows the marks with which a level judges the player, at a screen point or on a node.
class ResultCtrlManager : public Kestrel::Manager {
public:
    static ResultCtrlManager& I() { return Shared<ResultCtrlManager>(); }

    /// The tick stays, and blocks the play screen's buttons; `shown` runs once it has grown. Crosses that
    /// are still up no longer call back, so none can restart a solved level.
    void ShowTrue(Vec2 position, Callback<> shown = {});
    void ShowTrue(Ref<Node> target, Callback<> shown = {}) { ShowTrue(target->Position(), std::move(shown)); }
    /// The cross comes and goes, and counts as a failed try; `gone` runs afterwards.
    void ShowFalse(Vec2 position, Callback<> gone = {});
    void ShowFalse(Ref<Node> target, Callback<> gone = {}) { ShowFalse(target->Position(), std::move(gone)); }
    /// "Right so far": comes and goes, and blocks nothing.
    void ShowMark(Vec2 position, Callback<> gone = {});
    void ShowMark(Ref<Node> target, Callback<> gone = {}) { ShowMark(target->Position(), std::move(gone)); }

    /// Takes every mark away, without calling back.
    void Clear();
    void SetParent(Ref<Node> parent) { resultParent_ = parent; }

    Signal<MarkKind> markShown;

protected:
    void Init() override;

private:
    struct Pool {
        OptionsPool<ResultBase> spare;
        std::vector<Ref<ResultBase>> shown;
    };

    Ref<ResultBase> Take(Pool& pool, Vec2 position);

    Pool ticks_, crosses_, neutrals_;
    Ref<Node> resultParent_;
};

}  // namespace tricklet
