#pragma once

#include "engine/Component.h"
#include "framework/Args.h"

namespace tricklet::Kestrel {

/// A widget that its owner drives: the engine calls none of these hooks.
class MonoBase : public Component {
public:
    virtual void Init(const Args& /*objs*/) {}
    virtual void Invoke(int /*id*/, const Args& /*objs*/) {}
    /// Places the widget in its parent, at scale one.
    virtual void InitLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnHide() {}
    virtual void OnDestrory() {}  // NOLINT(bugprone-virtual-near-miss): the panels' own name, slip and all
    virtual void OnRefreshText() {}
};

/// Does nothing but own routines.
class MonoEmpty : public Component {};

}  // namespace tricklet::Kestrel
