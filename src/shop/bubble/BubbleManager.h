#pragma once

#include <string_view>

#include "app/plugins/Shop.h"

namespace tricklet {

/// The bubble's saved values.
namespace BubbleData {

/// The number of the next bubble, from 1, and at most 10.
int ShowCount();
void SetShowCount(int count);
/// A level's bubble pays once.
bool IsCanBubble(std::string_view levelName);
void BubbleRember(std::string_view levelName);

}  // namespace BubbleData

/// Decides whether the current level may have a reward bubble, and what it is worth.
class BubbleManager : public IBubbleManager {
public:
    static BubbleManager& I() { return Shared<BubbleManager>(); }

    /// 1 for the first bubble ever and 2 for the second; after those, or after any tap, either.
    int OpenBubble() override;
    void BubbleClick();
    /// A bubble has come into view.
    void IndexAdd() { BubbleData::SetShowCount(BubbleData::ShowCount() + 1); }
};

}  // namespace tricklet
