#include <algorithm>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A pinch that begins on `ctrlCell` zooms the scene `rootTran` between `minScale` and `maxScale`, and slides
/// it from `rootOriPos` towards `rootShowPos` as it grows from its first scale. From `showScale` on, the key
/// `keyCell` shows, and a tap on it wins. The picture `picCell` can be hung on its place `checkCell`, which
/// changes nothing else.
class Level_320 : public Puzzle {
    static constexpr float kPictureSeconds = 0.5f, kWinDelay = 0.5f;

    Ref<OperateCell> ctrlCell, keyCell, picCell, checkCell;
    Ref<Node> rootTran, rootOriPos, rootShowPos, picOri, picTarPos;
    float minScale = 0.3f, maxScale = 2, showScale = 1;

    std::optional<Vec2> oriScale;
    /// The scene was pinched during this touch.
    bool isScale = false;
    float scaleRate = 0;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("rootTran", rootTran)("rootOriPos", rootOriPos)("rootShowPos", rootShowPos);
        f("keyCell", keyCell)("picCell", picCell)("checkCell", checkCell)("picOri", picOri)("picTarPos",
                                                                                            picTarPos);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("scaleRate", scaleRate);
    }
    void Init() override {
        Puzzle::Init();
        isScale = false;
        if (!oriScale) oriScale = rootTran->Scale();
        rootTran->SetScale(*oriScale);
        keyCell->SetActive(false);
        picCell->GetNode().SetHittable(true);
        picCell->SetPosition(picOri->Position());
        rootTran->SetPosition(rootOriPos->Position());
    }

    void OnScale(float value) override {
        if (win || mask) return;
        Puzzle::OnScale(value);
        if (target != ctrlCell) return;
        isScale = true;
        const float scale = Pinch(rootTran, value, minScale, maxScale);
        keyCell->SetActive(scale >= showScale);
        scaleRate = (scale - oriScale->x) / (maxScale - oriScale->x);
        rootTran->SetPosition(
            Lerp(rootOriPos->Position(), rootShowPos->Position(), std::clamp(scaleRate, 0.0f, 1.0f)));
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !target) return;
        if (target == keyCell) {
            Solve(keyCell, kWinDelay);
        } else if (!isScale) {
            Fail(target);
        }
    }

    void OnRelease() override {
        isScale = false;  // every lift, the second finger of a pinch included
        Puzzle::OnRelease();
        if (win || mask || target != picCell) return;
        if (PieceUnder(picCell) == checkCell) {
            picCell->GetNode().SetHittable(false);
            StartRoutine(MoveTo(picCell, picTarPos, kPictureSeconds));
        } else {
            StartRoutine(MoveTo(picCell, picOri, kPictureSeconds));
        }
    }
};
TRICKLET_COMPONENT(Level_320);

}  // namespace tricklet
