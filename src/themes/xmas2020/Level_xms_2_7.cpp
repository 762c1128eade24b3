#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Tilt the phone to the left, so that the box slides off its shelf open end first and spills the boots.
class Level_xms_2_7 : public Level_xms_2_base {
    /// In g.
    static constexpr float kTilt = 0.8f;
    enum Cat { Calm, Startled, Afterwards };

    Ref<Node> boxTran, attenTran, openTran, hideShoes;
    /// The box's way to the left and to the right, each from where it stands.
    std::vector<Ref<Node>> boxPath, falsePath;
    std::vector<Ref<Node>> catTrans;
    /// The cupboard's doors and the basket, which hide other people's shoes.
    Ref<OperateCell> maskCell, gcCell;
    Ref<Image> gcImg;
    std::vector<Sprite> sprites;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("boxTran", boxTran)("boxPath", boxPath)("falsePath", falsePath)("catTrans", catTrans)("attenTran",
                                                                                                attenTran);
        f("maskCell", maskCell)("openTran", openTran)("gcCell", gcCell)("gcImg", gcImg)("sprites", sprites);
        f("hideShoes", hideShoes);
    }
    void Init() override {
        Level_xms_2_base::Init();
        Deactivate({resultCell, attenTran, openTran, hideShoes});
        ActivateOnly(catTrans, Calm);
        boxTran->SetRotation(0);
        boxTran->SetLocalPosition(boxPath[0]->LocalPosition());
        maskCell->SetActive(true);
        maskCell->GetNode().BringToFront();
        gcImg->SetSprite(sprites[0]);
    }
    void OnUpdate() override {
        Level_xms_2_base::OnUpdate();
        if (mask || canWin) return;
        if (Gravity().x <= -kTilt) Spill();
        if (Gravity().x >= kTilt) FallShut();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == maskCell) {
            openTran->SetActive(true);
            maskCell->SetActive(false);
        } else if (cell == gcCell) {
            gcImg->SetSprite(sprites[1]);
            hideShoes->SetActive(true);
        }
    }

    Tween Slide(Ref<Node> to, float seconds) {
        return Animate(boxTran).MoveLocal(to->LocalPosition(), seconds);
    }
    /// To the end of the shelf and over it.
    Tween Topple(const std::vector<Ref<Node>>& path, float degrees) {
        return Sequence()
            .Append(Slide(path[1], 0.2f))
            .Append(Slide(path[2], 0.4f).SetEase(Ease::InSine))
            .Join(Animate(boxTran).Rotate(degrees, 0.4f).SetEase(Ease::InSine));
    }
    void Spill() {
        canWin = true;
        Topple(boxPath, 75)
            .AppendCallback([this] { WakeCat(); })
            .Append(Slide(boxPath[3], 0.4f))
            .Join(Animate(boxTran).Rotate(0, 0.3f).SetEase(Ease::InSine))
            .Append(Animate(boxTran).PunchRotation(6, 0.3f));
    }
    void WakeCat() {
        attenTran->SetActive(true);
        After(0.3f, [this] {
            attenTran->SetActive(false);
            resultCell->SetActive(true);
            ActivateOnly(catTrans, Startled);
            Cue("spilt");
        });
        After(0.6f, [this] { ActivateOnly(catTrans, Afterwards); });
    }
    void FallShut() {
        mask = true;
        Topple(falsePath, -75)
            .Append(Animate(boxTran).Rotate(0, 0.3f).SetEase(Ease::OutBounce))
            .OnComplete([this] { FailAndRestart(); });
    }
};
TRICKLET_COMPONENT(Level_xms_2_7);

}  // namespace tricklet
