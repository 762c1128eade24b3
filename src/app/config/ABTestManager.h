#pragma once

#include "engine/Shared.h"

namespace tricklet {

enum class ABType_Level { A, B };
enum class ABType_NewUserSelect { A, B };
enum class ABType_SW { A, B, C };

/// The player's A/B groups, fixed at game start.
struct ABTestManager {
    static ABTestManager& I() { return Shared<ABTestManager>(); }
    /// Fixes the groups, then asks the native side for its switches.
    static void Init();

    ABType_Level level = ABType_Level::A;
    ABType_NewUserSelect newUserSelect = ABType_NewUserSelect::A;
    ABType_SW spotwise = ABType_SW::B;
};

}  // namespace tricklet
