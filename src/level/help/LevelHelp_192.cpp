#include "app/ui/UIManager.h"
#include "app/util/Utils.h"
#include "app/widgets/TimmerText.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "level/help/LevelHelp.h"

namespace tricklet {
namespace {

constexpr int kLastCountedWaypoint = 5;
constexpr float kFlightSeconds = 0.5f, kFlightInCanvasWidths = 2;

std::vector<Vec2> LocalPositions(const std::vector<Ref<Node>>& nodes) {
    std::vector<Vec2> positions;
    positions.reserve(nodes.size());
    for (const Ref<Node> node : nodes) positions.push_back(node->LocalPosition());
    return positions;
}

}  // namespace

/// A demonstration that loops: a hand rubs to and fro while a counter counts its strokes, then sweeps the
/// cards off the table. Level/help/CardSweep is one.
class LevelHelp_192 : public LevelHelp {
    Ref<TimmerText> timmerText;
    Ref<Node> handRoot;
    /// The waypoints of the counted path and of the sweep, which share the hand's parent.
    std::vector<Ref<Node>> pathTran, clearPath;
    /// Each has a button, by which the hand finds it.
    std::vector<Ref<Node>> cardTran;
    /// The seconds that each path takes.
    float handMoveSp = 2;

    std::vector<Vec2> cardHomes_;
    /// The cards still to be swept; empty while the hand counts.
    std::vector<Ref<Node>> sweepable_;
    /// Where the hand met the last card.
    Vec2 lastPoint_;

    void Bind(Fields& f) override {
        f("timmerText", timmerText)("handRoot", handRoot)("handMoveSp", handMoveSp);
        f("pathTran", pathTran)("clearPath", clearPath)("cardTran", cardTran);
    }

    void Awake() override { cardHomes_ = LocalPositions(cardTran); }

    Vec2 GetWH(int step) override {
        Restart();
        return LevelHelp::GetWH(step);
    }

    void Restart() {
        for (std::size_t i = 0; i < cardTran.size(); ++i) {
            Animate(cardTran[i]).Kill();
            cardTran[i]->SetLocalPosition(cardHomes_[i]);
            cardTran[i]->SetRotation(0);
        }
        sweepable_.clear();
        timmerText->SetValue("0");
        handRoot->SetLocalPosition(pathTran.at(0)->LocalPosition());
        Follow(pathTran).OnWaypoint([this](int index) {
            timmerText->SetValue(std::to_string(index));
            if (index >= kLastCountedWaypoint) BeginSweep();
        });
    }

    void BeginSweep() {
        sweepable_ = cardTran;
        lastPoint_ = handRoot->Position();
        Follow(clearPath).OnComplete([this] { Restart(); });
    }

    Tween Follow(const std::vector<Ref<Node>>& waypoints) {
        Animate(handRoot).Kill();
        return Animate(handRoot).LocalPath(LocalPositions(waypoints), handMoveSp).SetEase(Ease::Linear);
    }

    void Update() override {
        if (sweepable_.empty()) return;
        const Vec2 hand = handRoot->Position();
        const Ref<Node> card = Utils::ButtonAt(hand);
        if (std::erase(sweepable_, card) == 0) return;

        const Vec2 way = (hand - std::exchange(lastPoint_, hand)).Normalized();
        const float distance = kFlightInCanvasWidths * UIManager::I().CanvasSize().x;
        card->SetRotation(static_cast<float>(Random::Int(0, 360)));
        Animate(card).Move(card->Position() + way * distance, kFlightSeconds).SetEase(Ease::Linear);
    }
};
TRICKLET_COMPONENT(LevelHelp_192);

}  // namespace tricklet
