#pragma once

#include "engine/Callback.h"
#include "engine/Shared.h"

namespace tricklet {

/// The players' survey. It has no panel yet, and never asks.
class QuestionnaireManager {
public:
    static QuestionnaireManager& I() { return Shared<QuestionnaireManager>(); }

    void Init() {}
    void ShowPanel(int /*level*/, Callback<> then = {}) { then(); }
};

}  // namespace tricklet
