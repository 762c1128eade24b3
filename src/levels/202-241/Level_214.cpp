#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/Turning.h"

namespace tricklet {

/// A bell that lets the pieces `cellTrans` out of `oriPos`, one by one, each to its place in
/// `targetTransPos`: the second tap of a quick series (taps less than `interval` apart) lets the first out,
/// and every further tap of it one more. The last piece comes only once the volume-up key has been pressed;
/// when it is out, the level is won. Cues "ding" at the first tap of a series and "dingding" at each further
/// one, "louder" at that key, and "out1", "out2", ... as each piece comes.
class Level_214 : public Puzzle {
    static constexpr float kStepSeconds = 0.5f, kShakeDegrees = 45, kSettlePerSecond = 10, kWinDelay = 2;
    static constexpr float kInterval = 0.4f;

    Ref<OperateCell> resultCell;
    Ref<Node> audioBtn, oriPos, cellRoot;
    std::vector<Ref<Node>> cellTrans, targetTransPos;

    int numIndex = 0, tempIndex = 0;
    float timmer = 0;
    bool cellWork = false, canWin = false, shakeEnd = false;
    Tween shake_;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("oriPos", oriPos)("cellRoot", cellRoot);
        f("cellTrans", cellTrans)("targetTransPos", targetTransPos).Optional("audioBtn", audioBtn);
        f.State("numIndex", numIndex).State("canWin", canWin);
    }
    void Start() override {
        if (audioBtn) audioBtn->SetActive(false);
    }
    void Init() override {
        Puzzle::Init();
        cellWork = canWin = shakeEnd = false;
        numIndex = tempIndex = 0;
        timmer = 0;
        for (const Ref<Node>& piece : cellTrans) {
            piece->SetPosition(oriPos->Position());
            piece->SetActive(false);
        }
        SDKManager::RegisterLevelToolsEvent({this, &Level_214::SoundKeyListern});
    }
    void SoundKeyListern(const std::string& text) {
        if (text != "++" || canWin) return;
        canWin = true;
        Cue("louder");
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (cell != resultCell) return;
        AudioManager::PlayBell();
        shake_.Complete();
        shakeEnd = false;
        shake_ =
            Animate(cellRoot).ShakeRotation(kShakeDegrees, kInterval).OnComplete([this] { shakeEnd = true; });
        cellWork = true;
        timmer = 0;
        if (++tempIndex < 2) {
            Cue("ding");
            return;
        }
        Cue("dingding");
        const int count = static_cast<int>(cellTrans.size());
        if (numIndex == count - 1 && !canWin) return;
        const Ref<Node>& piece = cellTrans.at(static_cast<std::size_t>(numIndex));
        piece->SetActive(true);
        Glide(piece, targetTransPos.at(static_cast<std::size_t>(numIndex))->Position(), kStepSeconds);
        Cue(fmt::format("out{}", ++numIndex));
        if (numIndex == count) Solve(content, kWinDelay);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (cellWork) {
            timmer += Time::kStep;
            if (timmer >= kInterval) {
                timmer = 0;
                cellWork = false;
                tempIndex = 0;
            }
        }
        if (shakeEnd && TurnTowards(*cellRoot, 0, Time::kStep * kSettlePerSecond)) shakeEnd = false;
    }
};
TRICKLET_COMPONENT(Level_214);

}  // namespace tricklet
