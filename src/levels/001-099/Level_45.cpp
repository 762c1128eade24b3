#include "levels/kit/Puzzle.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

/// Press both pieces of a pair with one finger: drop `conResult` on one to hold it down, then tap the other.
class Level_45 : public Puzzle {
    /// A piece's `childrens`. An opponent that shows its second one takes no notice of wrong moves.
    static constexpr int kReaction = 0, kPressed = 1;
    static constexpr int kFirstPairMark = 2;

    Ref<OperateCell> conResult;
    /// Two pairs, side by side.
    std::array<Ref<OperateCell>, 4> keys_;
    std::vector<Ref<OperateCell>> opponents;
    /// One for each of two opponents, then one for each pair.
    std::vector<Ref<Node>> marks;
    /// Where `conResult` starts.
    Ref<Node> anchor;
    /// The piece that is being held down.
    Ref<OperateCell> targetCell;
    RoutineHandle glide_;

    void Bind(Fields& f) override {
        f("conResult", conResult)("result", keys_[0])("result2", keys_[1])("result3", keys_[2])("result4",
                                                                                                keys_[3]);
        f("opponents", opponents)("marks", marks)("anchor", anchor);
    }
    void Init() override {
        Puzzle::Init();
        Deactivate(marks);
        for (const auto& key : keys_) {
            Deactivate(key->childrens);
            key->GetNode().SetHittable(true);
        }
        glide_.Stop();
        conResult->SetActive(true);
        conResult->SetPosition(anchor->Position());
        target = target2 = targetCell = {};
    }
    void OnRelease() override {
        if (target == conResult) {
            const Ref<OperateCell> key = PieceUnder(conResult);
            glide_.Stop();
            glide_ = PairOf(key)
                         ? Glide(conResult, key->Position(), 0.2f, {this, [this, key] { HoldDown(key); }})
                         : Glide(conResult, anchor->Position(), 0.5f);
        }
        target = target2 = {};
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        const std::optional<int> pair = PairOf(cell);
        if (pair) cell->childrens.at(kPressed)->SetActive(true);
        if (pair && pair == PairOf(targetCell) && cell != targetCell) {
            marks.at(kFirstPairMark + *pair)->SetActive(true);
            Solve({}, 1);
        } else {
            Rebuff();
        }
    }

    std::optional<int> PairOf(Ref<OperateCell> cell) const {
        const auto found = std::ranges::find(keys_, cell);
        if (found == keys_.end()) return {};
        return static_cast<int>(found - keys_.begin()) / 2;
    }
    void HoldDown(Ref<OperateCell> key) {
        targetCell = key;
        conResult->SetActive(false);
        key->childrens.at(kPressed)->SetActive(true);
        key->GetNode().SetHittable(false);
        Reaction::CueBelow(key->GetNode(), "held");
    }
    void Rebuff() {
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            if (opponents[i]->childrens.at(kPressed)->IsActiveSelf()) continue;
            Activate({opponents[i]->childrens.at(kReaction), marks.at(i)});
            break;
        }
        mask = true;
        Fail();
        StartRoutine(WaitInit(1));
    }
};
TRICKLET_COMPONENT(Level_45);

}  // namespace tricklet
