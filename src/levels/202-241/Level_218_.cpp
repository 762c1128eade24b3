#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Layout.h"
#include "framework/widgets/LayoutControllers.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A platform game over a gap that no jump clears. The hearts of the life bar, `heartCells` (named "0",
/// "1", ...), can be dragged down into the scene; each has a scene heart among the scene's `_Bottles`, a box
/// collider that is off until it is part of a platform. Two or more hearts let go within `exHertWidth` of
/// each other line up in the row `ctrlGroupCell` (with its `HorizontalLayoutController`), their colliders go
/// on, and the hero can stand on them. The row is dragged by itself and takes in loose hearts it is let go
/// beside. They are still the hero's lives: a fall breaks the next one, wherever it lies.
class Level_218_ : public PlatformPuzzle {
    static constexpr float kOutOfPlay = -999, kRowOutOfSight = -9999;

    std::vector<Ref<OperateCell>> heartCells;
    Ref<OperateCell> ctrlGroupCell;
    Ref<Kestrel::HorizontalLayoutController> ctrlHorGroupControl;
    /// Measures distances in the units of `content`.
    Ref<Node> tempRect;
    float exHertWidth = 60;

    /// Scene hearts, by the index of their heart piece.
    std::vector<Ref<BoxCollider>> heartColliders;
    /// Whether each is on as the scene gives it: a loose heart keeps that.
    std::vector<bool> solidAtFirst;
    /// Hearts in the scene that are no part of the row.
    std::vector<Ref<OperateCell>> heartCellList;
    /// The hearts of the row, and their colliders.
    std::vector<Ref<OperateCell>> groupCellList;
    std::vector<Ref<BoxCollider>> heartBoxColliderList;

    void Bind(Fields& f) override {
        PlatformPuzzle::Bind(f);
        f("heartCells", heartCells)("ctrlGroupCell", ctrlGroupCell)("ctrlHorGroupControl",
                                                                    ctrlHorGroupControl);
        f("tempRect", tempRect)("exHertWidth", exHertWidth);
        f.State("rowSize", rowSize_).State("looseHearts", looseHearts_).State("solidHearts", solidHearts_);
    }
    void OnSceneMade() override {
        RequireIndexNames(heartCells, "heartCells");
        for (const Ref<Node>& heart : levelScene->Bottles) {
            heartColliders.push_back(heart->Get<BoxCollider>());
            solidAtFirst.push_back(heartColliders.back() && heartColliders.back()->IsEnabled());
        }
        if (heartColliders.size() != heartCells.size() ||
            !std::ranges::all_of(heartColliders, [](const auto& collider) { return bool(collider); })) {
            Log::Error("level 218_: one scene heart with a box collider is wanted for each heart piece");
        }
    }
    void Init() override {
        PlatformPuzzle::Init();
        for (const Ref<OperateCell>& heart : heartCells) heart->GetNode().SetParent(lifeContent);
        PutHome(heartCells);
        ctrlGroupCell->SetActive(true);
        // A heart that a row left solid would carry the hero alone after a restart.
        for (std::size_t i = 0; i < heartColliders.size(); ++i) {
            if (!heartColliders[i]) continue;
            heartColliders[i]->SetPosition({kOutOfPlay, kOutOfPlay});
            heartColliders[i]->SetEnabled(solidAtFirst[i]);
        }
        heartCellList.clear();
        groupCellList.clear();
        heartBoxColliderList.clear();
        ctrlGroupCell->SetPosition({kRowOutOfSight, kRowOutOfSight});
        ctrlGroupCell->GetNode().SetHittable(false);
        Count();
    }
    void ResetLife() override {
        PlatformPuzzle::ResetLife();
        for (const Ref<OperateCell>& heart : heartCells) {
            heart->GetNode().SetHittable(true);
            heart->SetActive(true);
        }
    }
    void OnOutOfHearts() override { ctrlGroupCell->SetActive(false); }

    void OnDrag() override {
        if (!target) return;
        if (groupCellList.empty()) {
            if (HeartIndex(target)) Follow(target);
        } else {
            for (const Ref<OperateCell>& heart : groupCellList) Follow(heart);
        }
    }
    void OnRelease() override {
        PlatformPuzzle::OnRelease();
        if (!target) return;
        bool adsorb = false;
        if (target == ctrlGroupCell) {
            // Let go beside loose hearts, the row takes them in.
            for (const Ref<OperateCell>& loose : std::vector(heartCellList)) {
                if (std::ranges::any_of(groupCellList,
                                        [&](const auto& member) { return Close(loose, member); })) {
                    adsorb = Join(loose) || adsorb;
                }
            }
        } else if (HeartIndex(target)) {
            AddOnce(heartCellList, target);
            if (heartBoxColliderList.size() <= 1) {
                ctrlGroupCell->SetPosition(target->Position());
                if (heartCellList.size() >= 2) {
                    for (const Ref<OperateCell>& loose : std::vector(heartCellList)) {
                        if (loose != target && Close(loose, target)) adsorb = Join(loose) || adsorb;
                    }
                    if (adsorb) Join(target);
                }
            } else if (std::ranges::any_of(groupCellList,
                                           [&](const auto& member) { return Close(target, member); })) {
                adsorb = Join(target);
            }
        }
        if (adsorb) Rebuild();
        Count();
    }

    std::optional<std::size_t> HeartIndex(const Ref<OperateCell>& piece) const {
        if (std::ranges::find(heartCells, piece) == heartCells.end()) return {};
        return IndexInName(piece, heartColliders.size());
    }
    /// Puts the heart's collider under it, in the scene.
    void Follow(const Ref<OperateCell>& heart) {
        const auto index = HeartIndex(heart);
        if (!index || !heartColliders[*index]) return;
        heartColliders[*index]->SetPosition(SceneCamera::ToWorld(heart->Position()));
    }
    bool Close(const Ref<OperateCell>& a, const Ref<OperateCell>& b) {
        tempRect->SetPosition(a->Position());
        const Vec2 first = tempRect->LocalPosition();
        tempRect->SetPosition(b->Position());
        return Distance(first, tempRect->LocalPosition()) <= exHertWidth;
    }
    /// Puts the heart in the row; false when it is there already.
    bool Join(const Ref<OperateCell>& heart) {
        if (std::ranges::find(groupCellList, heart) != groupCellList.end()) return false;
        heart->GetNode().SetParent(&ctrlGroupCell->GetNode());
        groupCellList.push_back(heart);
        return true;
    }
    void Rebuild() {
        ctrlHorGroupControl->RepaireWidthHeight(0, -1, true);
        ctrlHorGroupControl->ForceRebuildLayout();
        Layouts::Flush();
        heartBoxColliderList.clear();
        for (const Ref<OperateCell>& heart : groupCellList) {
            std::erase(heartCellList, heart);
            Follow(heart);
            heart->GetNode().SetHittable(false);
            if (const auto index = HeartIndex(heart)) heartBoxColliderList.push_back(heartColliders[*index]);
        }
        const bool solid = heartBoxColliderList.size() > 1;
        ctrlGroupCell->GetNode().SetHittable(solid);
        for (const Ref<BoxCollider>& collider : heartBoxColliderList) collider->SetEnabled(solid);
    }
    template <class T>
    static void AddOnce(std::vector<T>& list, const T& item) {
        if (std::ranges::find(list, item) == list.end()) list.push_back(item);
    }
    void Count() {
        rowSize_ = static_cast<int>(groupCellList.size());
        looseHearts_ = static_cast<int>(heartCellList.size());
        solidHearts_ =
            static_cast<int>(std::ranges::count_if(heartColliders, [](const Ref<BoxCollider>& collider) {
                return collider && collider->IsEnabled();
            }));
    }

    int rowSize_ = 0, looseHearts_ = 0, solidHearts_ = 0;
};
TRICKLET_COMPONENT(Level_218_);

}  // namespace tricklet
