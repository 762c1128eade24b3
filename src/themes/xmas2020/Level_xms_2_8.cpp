#include "app/ui/OptionsPool.h"
#include "level/cells/AntCell.h"
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Ants bounce off a finger. Steer four of them to the balloon, and their weight sinks the bell into the
/// frame.
class Level_xms_2_8 : public Level_xms_2_base {
    /// The colliders of the finger and of the goal. No ant has either name, so ants pass each other by.
    static constexpr std::string_view touchNAME = "TOUCH", triNAME = "RESULT";
    /// Seconds between ants, and units a second of sinking.
    static constexpr float timeCold = 0.5f, mSpeed = 200;

    OptionsPool<AntCell> antPools;
    /// The pictures of those that have arrived.
    std::vector<Ref<Node>> ants;
    /// The parents of walking ants and of idle ones.
    Ref<Node> trail, tempTran;
    Ref<Node> winTran, LAN, touchTrigger;
    float timmer = 0;
    int arrived = 0;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("antPrefab", antPools)("ants", ants)("trail", trail)("tempTran", tempTran);
        f("winTran", winTran)("LAN", LAN)("touchTrigger", touchTrigger);
        f.State("winState", arrived);
    }
    void Init() override {
        Level_xms_2_base::Init();
        arrived = 0;
        timmer = timeCold;
        winTran->SetActive(true);
        PutHome(winTran);
        Deactivate(ants);
        for (const Ref<AntCell>& ant : trail->GetAllBelow<AntCell>()) PushAnt(ant);
    }
    void OnUpdate() override {
        Level_xms_2_base::OnUpdate();
        if (canWin) return Sink();

        const auto touches = Input::I().Touches();
        if (!touches.empty()) touchTrigger->SetPosition(touches[0].position);
        touchTrigger->SetActive(!touches.empty());
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        timmer = 0;
        SendAnt();
    }

    void Sink() {
        winTran->SetLocalPosition(winTran->LocalPosition() - Vec2{0, mSpeed * Time::kStep});
        if (winTran->Position().y <= frameCell->Position().y) Frame(winTran);
    }
    void SendAnt() {
        const Ref<AntCell> ant = antPools.PopOne();
        ant->GetNode().SetParent(trail, Keep::LocalPose);
        ant->SetScale(0.3f);
        ant->SetRotation(0);
        ant->SetPosition(LAN->Position());
        ant->PushCall = {this, &Level_xms_2_8::PushAnt};
        ant->TriigerEnter = {this, &Level_xms_2_8::AntTriggerEnter};
        ant->Show();
    }
    void AntTriggerEnter(Ref<AntCell> ant, const std::string& name) {
        if (canWin) return;
        if (name == touchNAME) Deflect(ant);
        if (name != triNAME) return;
        PushAnt(ant);
        ants[arrived]->SetActive(true);
        canWin = ++arrived == std::ssize(ants);
        if (canWin) touchTrigger->SetActive(false);
    }
    void Deflect(Ref<AntCell> ant) const {
        const Vec2 heading = Vec2{1, 0}.Rotated(ant->Rotation());
        const Vec2 away = (ant->Position() - touchTrigger->Position()).Normalized();
        ant->SetRotation((heading - away * (2 * Dot(heading, away))).Angle());
    }
    void PushAnt(Ref<AntCell> ant) {
        ant->GetNode().SetParent(tempTran, Keep::LocalPose);
        ant->Hide();
        antPools.PushOne(ant);
    }
};
TRICKLET_COMPONENT(Level_xms_2_8);

}  // namespace tricklet
