#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// Pull the scarf down until it comes loose. The cap, `cell2`, only stretches.
class Level_xms_2_2 : public Level_xms_2_base {
    /// Units of pull for each further length; the most that shows; the length at which the scarf gives.
    static constexpr float dragFactor = 20, scaleLimit = 2, winScaleLimit = 4;
    enum Face { Calm, Straining };

    Ref<OperateCell> cell2;
    /// Of the cap's wearer and of the scarf's.
    std::vector<Ref<Image>> manFaces;
    std::vector<Sprite> sprites;
    float pressY = 0;
    bool stretched = false;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("cell2", cell2)("manFaces", manFaces)("sprites", sprites);
    }
    void Init() override {
        Level_xms_2_base::Init();
        resultCell->SetActive(true);
        resultCell->CanMove = false;
        for (const Ref<Image>& face : manFaces) face->SetSprite(sprites[Calm]);
    }
    void OnPress() override { pressY = PointerY(); }
    void OnCarry() override {
        const float rise = PointerY() - pressY;
        if (target == cell2 && rise > 0) Stretch(rise);
        if (target == resultCell && !canWin && rise < 0 && Stretch(-rise) >= winScaleLimit) ComeLoose();
    }
    void OnDrop() override {
        if (!std::exchange(stretched, false)) {
            TryFrame();
            return;
        }
        SpringBack();
        Fail(target, {this, [this, face = WearersFace()] { face->SetSprite(sprites[Calm]); }});
    }

    float PointerY() const { return content->ToLocal(Input::I().Pointer()).y; }
    Ref<Image> WearersFace() const { return manFaces[target == cell2 ? 0 : 1]; }
    void SpringBack() { Animate(target).Scale(1, 0.3f).SetEase(Ease::OutBack); }

    /// Answers how many times its length the piece is pulled.
    float Stretch(float pull) {
        const float length = pull / dragFactor + 1;
        stretched = true;
        WearersFace()->SetSprite(sprites[Straining]);
        target->SetScale({1, std::min(length, scaleLimit)});
        return length;
    }
    void ComeLoose() {
        canWin = resultCell->CanMove = true;
        stretched = false;
        resultCell->GetNode().BringToFront();
        SpringBack();
        WearersFace()->SetSprite(sprites[Calm]);
        Cue("loose");
    }
};
TRICKLET_COMPONENT(Level_xms_2_2);

}  // namespace tricklet
