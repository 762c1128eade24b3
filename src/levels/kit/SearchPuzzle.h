#pragma once

#include <algorithm>

#include "level/marks/ResultCtrlManager.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Find every one of `targetObjs` by tapping it. Each target is named by its place in the list, and so is
/// every piece that a player may tap for it; the found target's `markObjs` entry of the same place shows, and
/// the target goes once its mark has faded. A level calls `Search` from `OnClick` and hears `OnAllFound`.
class SearchPuzzle : public Puzzle {
protected:
    std::vector<Ref<Node>> targetObjs, markObjs;

    void Bind(Fields& f) override {
        f("targetObjs", targetObjs)("markObjs", markObjs);
        f.State("left", tempTargetNames);
    }
    void Start() override {
        RequireIndexNames(targetObjs, "targetObjs");
        if (markObjs.size() < targetObjs.size())
            Log::Error("{} has fewer marks than targets", GetNode().Path());
        for (const Ref<OperateCell>& piece : GetNode().GetAllBelow<OperateCell>()) {
            if (!IndexInName(piece, targetObjs.size())) {
                Log::Error("{} is tapped for a target, but its name is no target's place",
                           piece->GetNode().Path());
            }
        }
    }
    void Init() override {
        Puzzle::Init();
        if (targetNames.empty()) {
            for (const Ref<Node>& target : targetObjs) {
                if (const auto i = IndexInName(target, std::min(targetObjs.size(), markObjs.size()))) {
                    targetNames.push_back(static_cast<int>(*i));
                }
            }
        }
        for (std::size_t i = 0; i < targetObjs.size(); ++i) {
            targetObjs[i]->SetActive(true);
            if (i < markObjs.size()) markObjs[i]->SetActive(false);
        }
        tempTargetNames = targetNames;
    }

    /// Counts the tapped piece if it stands for a target not found yet, and answers whether that was the
    /// last.
    bool Search(Ref<OperateCell> cell) {
        const auto index = IndexInName(cell, targetObjs.size());
        const auto left =
            index ? std::ranges::find(tempTargetNames, static_cast<int>(*index)) : tempTargetNames.end();
        if (left == tempTargetNames.end()) return false;
        tempTargetNames.erase(left);
        const Ref<Node> found = targetObjs[*index];
        markObjs[*index]->SetActive(true);
        ResultCtrlManager::I().ShowMark(found, {this, [found] { found->SetActive(false); }});
        return tempTargetNames.empty();
    }

private:
    /// The targets by their names, and those not found yet.
    std::vector<int> targetNames, tempTargetNames;
};

}  // namespace tricklet
