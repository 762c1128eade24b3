#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A key of `cellTrans` dropped on another merges with it: the smaller goes (the dragged one, when they are
/// alike), and the other grows by `keyScaleRata` of a key's first size in `keyScaleSp` seconds, where it
/// lies. Once one key is left, its point `LRCtrlAnchor` let go on `lockCell` opens the lock: the key goes to
/// `winAn`, the lock shrinks away and `doors` turns from shut to open. Any other drop sends the key home with
/// a cross.
class Level_308 : public Puzzle {
    static constexpr float kGlideSeconds = 0.5f, kLockShrink = 0.5f, kLockLeft = 0.2f;
    static constexpr std::string_view kKeyTag = "Respawn";

    Ref<OperateCell> lockCell;
    Ref<Node> winAn;
    /// Shut, then open.
    std::vector<Ref<Node>> doors;
    std::vector<Ref<OperateCell>> cellTrans;
    float minScale = 0.8f, keyScaleRata = 0.5f, keyScaleSp = 0.3f;

    NamedHomes homes;
    /// Keys left.
    int index = 0;
    bool canWin = false;

    void Bind(Fields& f) override {
        f("lockCell", lockCell)("winAn", winAn)("doors", doors)("cellTrans", cellTrans)("minScale", minScale);
        f("keyScaleRata", keyScaleRata)("keyScaleSp", keyScaleSp);
        f.State("index", index)("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        for (const Ref<OperateCell>& key : cellTrans) {
            Animate(key).Kill();
            key->SetActive(true);
            key->SetScale(minScale);
        }
        homes.PutBack(cellTrans, "cellTrans");
        canWin = false;
        index = static_cast<int>(cellTrans.size());
        ActivateOnly(doors, 0);
        lockCell->SetActive(true);
        Animate(lockCell).Kill();
        lockCell->SetScale(1);
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || win || mask) return;
        const Ref<OperateCell> key = target;
        const std::optional<Vec2> home = homes.Of(key);
        if (!home) {
            Fail(key);
            return;
        }
        if (canWin) {
            TryLock(key, *home);
        } else if (const Ref<OperateCell> other = KeyUnder(key)) {
            Merge(key, other);
        } else {
            Fail(key);
            Glide(key, *home, kGlideSeconds);
        }
    }

    /// Only the key's point counts, not the rest of it.
    void TryLock(Ref<OperateCell> key, Vec2 home) {
        const Vec2 point = key->LRCtrlAnchor ? key->LRCtrlAnchor->Position() : key->Position();
        if (UiHitted(point, 1) != lockCell) {
            Fail(key);
            Glide(key, home, kGlideSeconds);
            return;
        }
        Decide();
        Glide(key, winAn->Position(), kGlideSeconds,
              {this, [this] {
                   Animate(lockCell).Scale(kLockLeft, kLockShrink).SetEase(Ease::InBack).OnComplete([this] {
                       Open();
                   });
               }});
    }
    void Open() {
        lockCell->SetActive(false);
        ActivateOnly(doors, 1);
        Solve(content);
    }

    /// The key that this one lies on, or none.
    Ref<OperateCell> KeyUnder(Ref<OperateCell> key) {
        Ref<OperateCell> other = UiHitted(key->Position(), 0);
        if (!other || other == key) other = UiHitted(key->Position(), 1);
        return other && other->GetNode().tag == kKeyTag ? other : Ref<OperateCell>{};
    }
    void Merge(Ref<OperateCell> dragged, Ref<OperateCell> other) {
        const bool draggedGrows = dragged->Scale().x > other->Scale().x;
        const Ref<OperateCell> grower = draggedGrows ? dragged : other;
        (draggedGrows ? other : dragged)->SetActive(false);
        Animate(grower).Kill();
        const float growth = minScale * keyScaleRata;
        Animate(grower).Scale(Vec2{growth, growth}, keyScaleSp).SetRelative();
        Cue("merged");
        if (--index <= 1) canWin = true;
    }
};
TRICKLET_COMPONENT(Level_308);

}  // namespace tricklet
