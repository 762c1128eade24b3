#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The sun carries its shine along; dropped on `pretty`, the shine grows for 3 s, `pretty` opens in two
/// pictures, and the faces change.
class SW_Level_128 : public SWLevelBase {
    bool _didDoAnim = false;
    Ref<Node> sunshine;
    Ref<SWDragItem> sun;
    Ref<Node> manHead1, manHead2, womanFace1, womanFace2;
    Ref<Image> pretty;
    std::vector<Sprite> prettySprites;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("sunshine", sunshine)("sun", sun)("manHead1", manHead1)("manHead2", manHead2);
        f("womanFace1", womanFace1)("womanFace2", womanFace2)("pretty", pretty)("prettySprites",
                                                                                prettySprites);
        f.State("didDoAnim", _didDoAnim);
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        if (DraggingItem() == sun) sunshine->SetPosition(sun->Position());
    }

    void OnEndDrag(const PointerEvent& event) override {
        SWLevelBase::OnEndDrag(event);
        if (pretty->GetNode().Get<SWItemTrigger>()->IsInsideObj(&sun->GetNode())) DoAnim();
    }

    void DoAnim() {
        if (std::exchange(_didDoAnim, true)) return;
        sunshine->SetScale(0);
        sunshine->SetActive(true);
        Sequence()
            .Append(Animate(sunshine).Scale(1, 3))
            .InsertCallback(0.5f, [this] { pretty->SetSprite(prettySprites[1]); })
            .AppendCallback([this] {
                pretty->SetSprite(prettySprites[2]);
                manHead1->SetActive(false);
                manHead2->SetActive(true);
                womanFace1->SetActive(false);
                womanFace2->SetActive(true);
            });
    }
};
TRICKLET_COMPONENT(SW_Level_128);

}  // namespace tricklet::Spotwise
