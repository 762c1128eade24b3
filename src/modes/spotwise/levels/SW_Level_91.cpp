#include <limits>

#include "engine/Time.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The cards lie shut; a tap opens one and shuts the rest, and all shut 5 s after the last tap. Take the
/// diamond off the ace and drop a heart there instead: that card goes, and the target lies in its place.
class SW_Level_91 : public SWLevelBase {
    static constexpr float kOpenFor = 5;
    static constexpr int kAce = 4;

    bool _diamondOut = false, _aDidShow = false;
    float _closePokerTime = 0;
    std::vector<Ref<SWSwitchItem>> pokers;
    Ref<SWItemTrigger> aItemTrigger;
    std::vector<Ref<SWDragItem>> heartItems;
    Ref<SWDragItem> diamondItem;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("pokers", pokers)("aItemTrigger", aItemTrigger)("heartItems", heartItems)("diamondItem",
                                                                                    diamondItem);
        f.State("diamondOut", _diamondOut)("aDidShow", _aDidShow);
    }

    void Start() override {
        SWLevelBase::Start();
        for (const Ref<SWSwitchItem>& card : pokers) {
            card->ClickAction = [this](SWSwitchItem& tapped) {
                CloseAllPoker();
                _closePokerTime = static_cast<float>(Time::Elapsed()) + kOpenFor;
                HopPips(tapped.GetNode());
            };
        }
    }

    void Update() override {
        if (static_cast<float>(Time::Elapsed()) <= _closePokerTime) return;
        _closePokerTime = std::numeric_limits<float>::max();
        CloseAllPoker();
    }

    /// The pips of a card that turns up give a little hop, as stickers do that sit loose on it.
    void HopPips(const Node& card) {
        auto hop = [&card, this](const Ref<SWDragItem>& pip) {
            if (!pip->IsActiveSelf() ||
                pip->GetNode().GetInParents<SWSwitchItem>() != card.Get<SWSwitchItem>())
                return;
            Animate(&pip->GetNode()).Kill();
            pip->GetNode().SetScale(1);
            Animate(&pip->GetNode()).PunchScale({0.25f, 0.25f}, 0.5f, 4);
        };
        for (const Ref<SWDragItem>& heart : heartItems) hop(heart);
        hop(diamondItem);
    }

    void CloseAllPoker() {
        for (const Ref<SWSwitchItem>& card : pokers) card->SetIsOpen(false);
    }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        if (const Ref<SWDragItem> item = DraggingItem()) {
            Animate(&item->GetNode()).Kill();
            item->GetNode().SetScale(1);
        }
        // Out of its card, so that it stays in sight when the card shuts.
        if (const Ref<SWDragItem> item = DraggingItem()) item->GetNode().SetParent(content, Keep::WorldPose);
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> dragged = DraggingItem();
        if (dragged && dragged == diamondItem) {
            _diamondOut = !aItemTrigger->IsInsideObj(&diamondItem->GetNode());
        } else if (_diamondOut && std::ranges::count(heartItems, dragged) &&
                   aItemTrigger->IsInsideObj(&dragged->GetNode())) {
            CheckShowRedHeartA(dragged);
        }
        SWLevelBase::OnEndDrag(event);
    }

    void CheckShowRedHeartA(const Ref<SWDragItem>& heart) {
        if (std::exchange(_aDidShow, true)) return;
        heart->SetActive(false);
        pokers[kAce]->SetActive(false);
        target->SetActive(true);
    }
};
TRICKLET_COMPONENT(SW_Level_91);

}  // namespace tricklet::Spotwise
