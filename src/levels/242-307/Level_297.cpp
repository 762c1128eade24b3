#include "engine/Log.h"
#include "levels/kit/CatchPuzzle.h"

namespace tricklet {

/// A box at the bottom catches what falls: `sprites[0]` to `[2]` are bad things, `[3]` to `[6]` good ones.
/// Each good one caught stays in the next of the box's slots `battleAns`, and `boxFollow` goes with the box.
class Level_297 : public CatchPuzzle {
    static constexpr int kFirstGood = 3, kKinds = 7;

    Ref<Node> boxFollow;
    std::vector<Ref<Node>> battleAns;

    void Bind(Fields& f) override {
        CatchPuzzle::Bind(f);
        f("boxFollow", boxFollow)("battleAns", battleAns);
    }
    void Init() override {
        CatchPuzzle::Init();
        if (sprites.size() < kKinds || battleAns.size() < static_cast<size_t>(winLimit)) {
            Log::Error("the box needs seven pictures of things, and a slot for each one to catch");
            mask = true;
            return;
        }
        Follow();
    }
    void OnUpdate() override {
        CatchPuzzle::OnUpdate();
        if (!mask && !win) Follow();
    }
    void Dress(const Ref<Image>& item) override {
        const int b = Random::Int(0, kKinds);
        item->GetNode().SetName(b >= kFirstGood ? "true" : "false");
        item->SetSprite(sprites[b]);
        // In front of the backdrop, behind everything else.
        item->GetNode().SetSiblingIndex(1);
    }
    void Keep(const Ref<Image>& item) override {
        Node& node = item->GetNode();
        node.SetParent(battleAns[index - 1]);
        node.SetLocalPosition({});
        node.SetScale(1);
    }
    void Follow() { boxFollow->SetPosition(moveRect->Position()); }
};
TRICKLET_COMPONENT(Level_297);

}  // namespace tricklet
