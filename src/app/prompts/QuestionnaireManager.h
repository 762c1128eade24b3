#pragma once

#include "engine/Shared.h"

namespace tricklet {

/// The players' survey. It has no panel yet, and never asks.
class QuestionnaireManager {
public:
    static QuestionnaireManager& I() { return Shared<QuestionnaireManager>(); }

    void Init() {}
};

}  // namespace tricklet
