/*
 * The robot's state runs one way, from Closed through Opened to Taken, until Init resets it. While
 * it is Closed, one finger on maskCell moves the robot along its ladder, and two spreading
 * fingers, polled in OnUpdate, open it. Open brings it back to manOri and then shows resultCell,
 * whose first drag sets Taken; from then on a release can frame it.
 */
#include "engine/motion/ClipPlayer.h"
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Spread two fingers on the robot to open its doors. One finger only sends it up and down its ladder.
class Level_xms_2_5 : public Level_xms_2_base {
    static constexpr std::string_view walkANi = "walk";
    enum class State { Closed, Opened, Taken };

    /// Where the robot can be touched.
    Ref<OperateCell> maskCell;
    Ref<ClipPlayer> manSpine;
    Ref<Node> manTran, manImgTran, manOri, resultOri, openTran;
    State winState = State::Closed;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("maskCell", maskCell)("manTran", manTran)("manSpine", manSpine)("manImgTran", manImgTran);
        f("manOri", manOri)("resultOri", resultOri)("openTran", openTran);
    }
    void Init() override {
        Level_xms_2_base::Init();
        winState = State::Closed;
        PlaceRobot(manOri->Position());
        Deactivate({resultCell, openTran, manImgTran});
        Activate({maskCell, manSpine});
        manSpine->Reset();
    }
    void OnUpdate() override {
        Level_xms_2_base::OnUpdate();
        // The order matters: AreSpreading reads touches 0 and 1 without checking, and
        // HasTwoFingersOn has made sure that both exist.
        if (winState == State::Closed && HasTwoFingersOn(maskCell) && AreSpreading()) Open();
    }
    void OnCarry() override {
        if (winState == State::Closed && target == maskCell && Input::I().TouchCount() == 1) Climb();
        if (winState == State::Opened && target == resultCell) {
            winState = State::Taken;
            manSpine->SetActive(false);
            manImgTran->SetActive(true);
        }
    }
    void OnDrop() override {
        if (target == maskCell) manSpine->Play("rest");
        if (winState == State::Taken) TryFrame();
    }

    static bool AreSpreading() {
        const auto touches = Input::I().Touches();
        // With touches at x 100 and 300 this is 1, so deltas of -3 and 2 pass; with the fingers
        // the other way round it is -1 and both tests flip.
        const float outwards = touches[0].position.x < touches[1].position.x ? 1 : -1;
        return touches[0].delta.x * outwards < 0 && touches[1].delta.x * outwards > 0;
    }
    void PlaceRobot(Vec2 position) {
        manTran->SetPosition(position);
        maskCell->SetPosition(position);
    }
    void Climb() {
        if (manSpine->Current() != walkANi) manSpine->PlayLoop(walkANi);
        // Half the height is kept free at either end: with anchors at 0 and 400 and a height of
        // 100, y stays within 50 and 350. The ladder must be at least as tall as the robot, as
        // std::clamp needs its bounds in order.
        const float half = manTran->WorldBounds().Size().y / 2;
        const float y =
            std::clamp(Input::I().Pointer().y, bottomAn->Position().y + half, topAn->Position().y - half);
        PlaceRobot({manOri->Position().x, y});
    }
    void Open() {
        winState = State::Opened;
        openTran->SetActive(true);
        maskCell->SetActive(false);
        manSpine->Reset();
        Animate(manTran).Move(manOri->Position(), 0.3f).OnComplete([this] {
            resultCell->SetPosition(resultOri->Position());
            resultCell->SetActive(true);
        });
    }
};
TRICKLET_COMPONENT(Level_xms_2_5);

}  // namespace tricklet
