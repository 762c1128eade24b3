#include <optional>

#include "app/ui/UIManager.h"
#include "level/actors/Level_35_Trigger.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A car `canInCell` on a road of three segments `roads` that runs down for ever, each moved back to the top
/// once it is below `botAn`, and faster all the time. Each segment carries two roadworks, `roadBlocks0` to
/// `roadBlocks2`, colliders named "block", which take a lane at random when it comes round again; the car
/// that touches one (its relay `carTrigger` says so) is a cross, and the level starts over. A drag from
/// anywhere moves the car, between `LLimitAn` and `RLimitAn` and above the play area's bottom, and the car
/// whose `LRCtrlAnchor` gets above `textTran` has won.
class Level_256 : public Puzzle {
    Ref<OperateCell> canInCell;
    Ref<Level_35_Trigger> carTrigger;
    Ref<Node> LLimitAn, RLimitAn, textTran, botAn;
    std::vector<Ref<Node>> roads, roadBlocks0, roadBlocks1, roadBlocks2;
    /// Screen widths a second at the start; pixels a second gained each second, for each segment moved.
    float spRate = 0.5f, multi = 1;
    float roadHeight = 1280, blockPosX = 0;

    std::vector<Vec2> roadPos;
    std::optional<Vec2> oriCarPos;
    bool canMove = false;
    float moveSp = 0;
    /// From the car to the finger, once a drag has begun.
    std::optional<Vec2> carOffSet;

    void Bind(Fields& f) override {
        f("canInCell", canInCell)("carTrigger", carTrigger)("LLimitAn", LLimitAn)("RLimitAn", RLimitAn);
        f("textTran", textTran)("botAn", botAn)("roads", roads);
        f("roadBlocks0", roadBlocks0)("roadBlocks1", roadBlocks1)("roadBlocks2", roadBlocks2);
        f("spRate", spRate)("roadHeight", roadHeight)("multi", multi)("blockPosX", blockPosX);
        f.State("moveSp", moveSp).State("canMove", canMove);
    }
    void Start() override {
        carTrigger->TriggetAction.Connect(
            this, [this](const std::string& name) { CarTrigger_TriggetAction(name); });
        InitLimitCells({Ref<Node>(canInCell)});
    }
    void Init() override {
        Puzzle::Init();
        if (!oriCarPos) {
            oriCarPos = canInCell->Position();
            for (const Ref<Node>& road : roads) roadPos.push_back(road->Position());
        }
        for (std::size_t i = 0; i < roads.size(); ++i) roads[i]->SetPosition(roadPos[i]);
        canInCell->SetPosition(*oriCarPos);
        canMove = true;
        moveSp = UIManager::I().ScreenSize().x * spRate;
        PutInLane(roadBlocks0.at(0), blockPosX);
        PutInLane(roadBlocks0.at(1), -blockPosX);
        PutInLane(roadBlocks1.at(0), blockPosX);
        PutInLane(roadBlocks1.at(1), blockPosX);
        PutInLane(roadBlocks2.at(0), blockPosX);
        PutInLane(roadBlocks2.at(1), -blockPosX);
        carOffSet.reset();
    }
    static void PutInLane(const Ref<Node>& block, float x) {
        block->SetAnchoredPosition({x, block->AnchoredPosition().y});
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask || !canMove) return;
        int flag = -1;
        for (int i = 0; i < static_cast<int>(roads.size()); ++i) {
            Node& road = *roads[static_cast<std::size_t>(i)];
            moveSp += multi * Time::kStep;
            const Vec2 downward = Vec2{0, -1}.Rotated(road.WorldRotation());
            road.SetPosition(road.Position() + downward * moveSp * Time::kStep);
            if (road.Position().y < botAn->Position().y) flag = i;
        }
        if (flag < 0) return;
        // Round to the top, one segment's height above the one that was above it, its roadworks in new lanes.
        for (const Ref<Node>& block : BlocksOf(flag)) {
            PutInLane(block, block->AnchoredPosition().x * (Random::Int(0, 2) == 0 ? -1.f : 1.f));
        }
        const int count = static_cast<int>(roads.size());
        const int tempF = (flag + count - 1) % count;
        roads[static_cast<std::size_t>(flag)]->SetAnchoredPosition(
            roads[static_cast<std::size_t>(tempF)]->AnchoredPosition() + Vec2{0, roadHeight});
    }
    const std::vector<Ref<Node>>& BlocksOf(int road) const {
        return road == 0 ? roadBlocks0 : road == 1 ? roadBlocks1 : roadBlocks2;
    }

    void OnDrag() override {
        Puzzle::OnDrag();
        const Vec2 finger = Input::I().Pointer();
        if (!carOffSet) carOffSet = finger - canInCell->Position();
        canInCell->SetPosition(finger - *carOffSet);
        if (canInCell->LRCtrlAnchor->Position().y <= textTran->Position().y) return;
        canMove = false;
        Solve(content);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        carOffSet.reset();
    }
    /// The road's sides, and the bottom of the play area; the car may go up as far as it likes.
    void LimitCells(const std::vector<Ref<Node>>& cells) override {
        for (const Ref<Node>& cell : cells) {
            Vec2 at = cell->Position();
            at.x = std::max(at.x, LLimitAn->Position().x);
            at.x = std::min(at.x, RLimitAn->Position().x);
            at.y = std::max(at.y, Bottom->Position().y);
            if (at != cell->Position()) cell->SetPosition(at);
        }
    }
    void CarTrigger_TriggetAction(const std::string& name) {
        if (mask || name != "block") return;
        mask = true;
        canMove = false;
        FailAndRestart(content);
    }
};
TRICKLET_COMPONENT(Level_256);

}  // namespace tricklet
