#pragma once

#include "modes/template/module/ModeComponent.h"

namespace tricklet::Modes {

/// A card of a mode's home list.
class HomeItemBase : public ModeComponent {
public:
    virtual void SetItemInfo(const HomeItemBean& level) { level_ = level; }
    /// Shows whether the level is solved, next or locked while `curLevel` is the first unsolved one.
    virtual void FixViewState(int /*curLevel*/) {}
    void SetOnClickItemCallback(Callback<int> callback) { onClickItemCallback_ = std::move(callback); }
    int GetListIndex() const { return level_.listIndex; }
    int GetResIndex() const { return level_.resList; }

    void Bind(Fields& f) override {
        f.Handler("OnClickItem", [this] { onClickItemCallback_(GetListIndex()); });
    }

private:
    HomeItemBean level_;
    /// Gets the list index.
    Callback<int> onClickItemCallback_;
};

}  // namespace tricklet::Modes
