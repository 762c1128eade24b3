#pragma once

#include "app/plugins/Shop.h"

namespace tricklet {

/// Decides whether a won level is followed by a gift pack.
class TaskManager : public ITaskManager {
public:
    static TaskManager& I() { return Shared<TaskManager>(); }

    void OpenCurrentPckPanel(Callback<> then) override;
};

}  // namespace tricklet
