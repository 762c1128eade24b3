#include <algorithm>

#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A platform game over a river too wide for Milo. Any heart of the row can be carried into the scene, and
/// the scene's `textCollider`, named "heart", goes with it: when Milo meets it he eats it, grows by half, and
/// runs and jumps 1.4 times as fast, far enough to clear the river. An eaten heart is a life less.
class Level_144 : public PlatformPuzzle {
    static constexpr float kGrowth = 1.5f, kBoost = 1.4f;

    /// The live hearts, the first to be lost first.
    std::vector<Ref<Image>> heartList;
    /// The heart being carried, if any.
    Ref<OperateCell> heartCell;
    Ref<Image> curHeartImg;
    /// The hero's speeds as the scene gives them.
    float oriXSp = 0, oriYSp = 0;

    void Bind(Fields& f) override {
        PlatformPuzzle::Bind(f);
        f.State("heartsLeft", heartsLeft_);
    }
    void Start() override {
        PlatformPuzzle::Start();
        if (!rabitC) return;
        oriXSp = rabitC->xspeed;
        oriYSp = rabitC->yspeed;
    }
    void Init() override {
        PlatformPuzzle::Init();
        heartList = heatObjs;
        heartsLeft_ = static_cast<int>(heartList.size());
        heartCell = nullptr;
        curHeartImg = nullptr;
        // A heart left lying in the scene would be a life that looks like a power-up.
        PutHome(heatObjs);
        if (textCollider) textCollider->SetActive(true);
        if (rabitC && oriYSp != 0) {
            rabitC->xspeed = oriXSp;
            rabitC->yspeed = oriYSp;
            rabitC->SetScale(1);
        }
    }
    void OnDrag() override {
        if (!target || target->GetNode().Name() != "heart" || !textCollider) return;
        heartCell = target;
        curHeartImg = target->Get<Image>();
        textCollider->SetPosition(SceneCamera::ToWorld(target->Position()));
    }
    std::vector<Ref<Image>>& Hearts() override { return heartList; }
    void ResetLife() override {
        PlatformPuzzle::ResetLife();
        for (const Ref<Image>& heart : heatObjs) heart->SetActive(true);
    }
    void OnContact(const std::string& name) override {
        PlatformPuzzle::OnContact(name);
        if (win || name != "heart") return;
        if (heartCell) {
            heartCell->SetActive(false);
            std::erase(heartList, curHeartImg);
            heartsLeft_ = static_cast<int>(heartList.size());
            heartCell = nullptr;
        }
        textCollider->SetActive(false);
        rabitC->SetScale(rabitC->Scale() * kGrowth);
        rabitC->xspeed *= kBoost;
        rabitC->yspeed *= kBoost;
    }

    int heartsLeft_ = 0;
};
TRICKLET_COMPONENT(Level_144);

}  // namespace tricklet
