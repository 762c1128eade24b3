#include <set>

#include "engine/Log.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Items of `cellTrans`, named by index, are let go either on a mouth or on the door `checkcell`; three
/// deliveries win. Items 0 to 2 belong through the door: one let go on it shrinks into `doorAn` and is gone.
/// The others are food: one let go on a mouth that has not eaten yet is gone, and that mouth's `maskImgs`
/// picture shows. A mouth is a picture whose name holds "mouth" and whose parent is named by its index in
/// `maskImgs`. Anything else is a cross, and the item goes back to `cellOriPos`. Dragging the handle
/// `ctrlCell` pans `controlTarget`, `speed` times as far as the finger, and the play area's borders hold it.
///
/// Each mouth and each door item counts once by its own place in its list, whatever it is called, and the
/// win comes once.
class Level_260 : public Puzzle {
    static constexpr std::size_t kLastDoorItem = 2;
    static constexpr int kDeliveries = 3;
    static constexpr float kPostSeconds = 0.5f, kHomeSeconds = 0.5f, kPostedScale = 0.1f, kWinDelay = 1;

    Ref<OperateCell> ctrlCell, checkcell;
    Ref<Node> controlTarget, doorAn;
    std::vector<Ref<Node>> maskImgs, cellTrans, cellOriPos;
    float speed = 1;

    std::set<std::size_t> fedMouths, postedItems;
    Vec2 preP, offset1;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("controlTarget", controlTarget)("speed", speed)("checkcell", checkcell);
        f("doorAn", doorAn)("maskImgs", maskImgs)("cellTrans", cellTrans)("cellOriPos", cellOriPos);
        f.State("saveIndex", saveIndex_);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        InitLimitCells({controlTarget});
        FindMouths(content);
    }
    /// Lets food that is let go find the mouths, which are plain pictures, and checks their parents' names.
    void FindMouths(const Ref<Node>& node) {
        for (const Ref<Node>& child : node->Children()) {
            if (child->Name().find("mouth") != std::string::npos && child->Get<Image>()) {
                child->SetHittable(true);
                if (!IndexInName(child->Parent(), maskImgs.size()))
                    Log::Error("the mouth \"{}\" stands in \"{}\", which is no index of maskImgs",
                               child->Name(), node->Name());
            }
            FindMouths(child);
        }
    }
    void Init() override {
        Puzzle::Init();
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            Node& item = *cellTrans[i];
            Animate(cellTrans[i]).Kill();
            item.SetPosition(cellOriPos.at(i)->Position());
            item.SetActive(true);
            item.SetScale(1);
            item.SetHittable(true);
        }
        for (const Ref<Node>& fed : maskImgs) fed->SetActive(false);
        fedMouths.clear();
        postedItems.clear();
        saveIndex_ = 0;
    }

    void OnPress() override {
        Puzzle::OnPress();
        if (target != ctrlCell) return;
        preP = Input::I().Pointer();
        offset1 = controlTarget->LocalPosition();
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != ctrlCell) return;
        const Vec2 curP = Input::I().Pointer();
        offset1 = offset1 + (curP - preP) * speed;
        controlTarget->SetLocalPosition(offset1);
        preP = curP;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        const std::optional<std::size_t> n = IndexInName(target, cellTrans.size());
        if (!n) return;
        const Ref<Node> item = cellTrans[*n];
        if (*n > kLastDoorItem ? Feed(item) : Post(item, *n)) return;
        Glide(item, cellOriPos.at(*n)->Position(), kHomeSeconds);
        Fail(content);
    }

    /// Food let go on a mouth that has not eaten yet.
    bool Feed(const Ref<Node>& item) {
        const Ref<Image> under = UiHitted<Image>(item->Position(), 1);
        if (!under || under->GetNode().Name().find("mouth") == std::string::npos) return false;
        const Ref<Node> face = under->GetNode().Parent();
        const std::optional<std::size_t> mouth = IndexInName(face, maskImgs.size());
        if (!mouth) {
            Log::Error("the mouth under \"{}\" must be named by its place in maskImgs",
                       face ? face->Name() : "");
            return false;
        }
        if (!fedMouths.insert(*mouth).second) return false;
        maskImgs[*mouth]->SetActive(true);
        item->SetActive(false);
        Cue("fed");
        Delivered();
        return true;
    }
    /// A door item let go on the door: it goes in, and counts once it is through.
    bool Post(const Ref<Node>& item, std::size_t n) {
        if (UiHitted(item->Position(), 1) != checkcell) return false;
        item->SetHittable(false);
        Animate(item).Scale(kPostedScale, kPostSeconds);
        StartRoutine(MoveTo(item, doorAn, kPostSeconds, {this, [this, item, n] {
                                                             item->SetActive(false);
                                                             if (postedItems.insert(n).second) Delivered();
                                                         }}));
        return true;
    }
    void Delivered() {
        if (++saveIndex_ < kDeliveries || win) return;
        Decide();
        Solve(content, kWinDelay);
    }

    /// For scripts: the deliveries so far.
    int saveIndex_ = 0;
};
TRICKLET_COMPONENT(Level_260);

}  // namespace tricklet
