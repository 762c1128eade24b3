#pragma once

#include <utility>

#include "engine/Object.h"
#include "engine/Shared.h"

namespace tricklet::Kestrel {

/// A service with one instance, which lasts as long as the engine:
///
///     static AudioManager& I() { return Shared<AudioManager>(); }
///
/// It can own callbacks, routines and tweens.
class Manager : public Object {
public:
    /// For `Shared`, which calls it once the instance can be reached.
    void OnCreated() { Init(); }
    /// Runs the release hook, the first time only.
    void Dispose() {
        if (!std::exchange(disposed_, true)) Disposeable();
    }

    /// Called by the start-up chain and by the game's tick, never by the framework.
    virtual void OnStart() {}
    virtual void OnUpdate() {}

protected:
    virtual void Init() {}
    virtual void Disposeable() {}

private:
    bool disposed_ = false;
};

}  // namespace tricklet::Kestrel
