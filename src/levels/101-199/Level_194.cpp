#include "app/ui/OptionsPool.h"
#include "level/actors/HurtCurve.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The heroes' blows do nothing: spread two fingers on the slime (`ctrlCell`, or `slimCell` on it) until it
/// is `showScale` big, and the first two heroes run.
///
/// A hero is tapped by the piece named after its place in `masters`; `damageTP_N` are the two spots
/// between which hero N's damage number floats. `hurt` floats the numbers, flashes the dirt and shakes
/// the content; `damageImgObj` is the template of the hit mark.
class Level_194 : public Puzzle {
    static constexpr int kHeroes = 3;

    Ref<OperateCell> ctrlCell, slimCell;
    Ref<Image> slimImg;
    std::vector<Sprite> sprites;
    Ref<Node> winObj;
    std::vector<Ref<Node>> masters;
    std::array<std::vector<Ref<Node>>, kHeroes> damageTP;
    Ref<HurtCurve> hurt;
    OptionsPool<Image> damImgPool;
    Curve imgColCurve{{{0, 1}, {1, 0, Ease::InQuad}}};
    float minScale = 0.3f, maxScale = 2, showScale = 1;

    std::optional<Vec2> oriScale;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("slimCell", slimCell)("slimImg", slimImg)("sprites", sprites);
        f("winObj", winObj)("masters", masters)("hurt", hurt)("damageImgObj", damImgPool);
        f("damageTP_0", damageTP[0])("damageTP_1", damageTP[1])("damageTP_2", damageTP[2]);
        f("imgColCurve", imgColCurve)("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
    }
    void Init() override {
        Puzzle::Init();
        if (!oriScale) {
            oriScale = ctrlCell->Scale();
            RequireIndexNames(masters, "masters");
        }
        hurt->Init(content);  // puts the content back where it stood, should a shake be under way
        ctrlCell->SetScale(*oriScale);
        Activate(masters);
        winObj->SetActive(false);
        slimImg->SetSprite(sprites.at(0));
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || cell == ctrlCell) return;
        // A hero's piece is named by its place; any other piece plays nothing.
        if (const std::optional<std::size_t> hero = IndexInName(cell, masters.size())) Hit(*hero);
    }

    void Hit(std::size_t hero) {
        const Ref<Node> master = masters.at(hero);
        const std::vector<Ref<Node>>& flight = damageTP.at(hero);
        hurt->SpawnDamText(master, flight.at(0)->Position(), flight.at(1)->Position(), 1,
                           Random::Int(600, 1000), 1, 0.3f, 0.3f, 0.8f);

        const Ref<Image> mark = damImgPool.PopOne();
        mark->GetNode().SetParent(content, Keep::LocalPose);
        mark->SetActive(true);
        mark->SetScale(1);
        mark->SetPosition(master->Position());
        mark->SetRotation(static_cast<float>(Random::Int(0, 360)));
        StartRoutine(FadeMark(mark, 0.5f));
    }

    Routine FadeMark(Ref<Image> mark, float seconds) {
        for (float t = 0; t <= seconds; t += Time::kStep) {
            mark->SetAlpha(imgColCurve.Evaluate(t / seconds));
            co_yield NextStep{};
        }
        mark->SetAlpha(0);
        mark->SetActive(false);
        damImgPool.PushOne(mark);
    }

    void OnScale(float value) override {
        if (win || mask || (target != ctrlCell && target != slimCell)) return;
        if (Pinch(ctrlCell, value, minScale, maxScale) < showScale) return;
        slimImg->SetSprite(sprites.at(1));
        winObj->SetActive(true);
        for (int i = 0; i < 2 && i < std::ssize(masters); ++i) masters[i]->SetActive(false);
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_194);

}  // namespace tricklet
