#pragma once

#include <vector>

#include "app/ui/OptionsPool.h"
#include "framework/panels/UIPanelBase.h"
#include "level/toasts/TipMessage.h"

namespace tricklet {

class KeyCell;
class MessageCell;
class TipKeyMessage;

/// Each show, with a text or a `TipMessage`, plays one more toast. The toasts live on the panel's layer, so
/// they play on when the next touch closes the panel.
class TipsPanel : public Kestrel::UIPanelBase {
public:
    void Bind(Fields& f) override;
    void InitLayout() override;
    void Show(const Kestrel::Args& para) override;

protected:
    void OnUpdate() override;

private:
    void ShowText(const TipMessage& message);
    void ShowBadge(const TipMessage& message);
    Ref<Node> NextStartPoint();

    template <class Cell>
    Ref<Cell> Take(OptionsPool<Cell>& pool);
    /// An end call that puts the cell back and then runs `then`.
    template <class Cell, class Ended = Cell>
    Callback<Ref<Ended>> PutBack(OptionsPool<Cell>& pool, Ref<Cell> cell, Callback<> then = {});

    OptionsPool<TipKeyMessage> badges_;
    OptionsPool<KeyCell> bulbs_;
    OptionsPool<MessageCell> texts_;
    Ref<Node> topContent_, centerPos_, endTrans_, keyCellTarget_;
    /// The badges of one burst start from these in turn.
    std::vector<Ref<Node>> startTrans_;
    std::size_t burstSize_ = 0;
    double burstStart_ = 0;
};

}  // namespace tricklet
