#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A tap on the word `textCell` of the question rings it with `circleImg`, as wide as the word's letters
/// `tText` and a margin, and wins; a tap on any other piece is a cross. The picture `picCell` can be put on
/// its place `checkCell`, where it settles at `picConPos` and stays; let go anywhere else, it glides back to
/// `picOri` with a cross. Putting it there only shows what it hung over.
class Level_318 : public Puzzle {
    static constexpr float kGlideSeconds = 0.5f, kRingMargin = 80;

    Ref<OperateCell> picCell, textCell, checkCell;
    Ref<Node> circleImg, tText, picOri, picConPos;

    void Bind(Fields& f) override {
        f("picCell", picCell)("textCell", textCell)("checkCell", checkCell)("circleImg", circleImg);
        f("tText", tText)("picOri", picOri)("picConPos", picConPos);
    }
    void Init() override {
        Puzzle::Init();
        picCell->GetNode().SetHittable(true);
        picCell->SetPosition(picOri->Position());
        // The frame has laid the word out in the player's language by now.
        circleImg->SetWidth(tText->Size().x + kRingMargin);
        circleImg->SetActive(false);
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        if (cell != textCell) {
            Fail(cell);
            return;
        }
        circleImg->SetActive(true);
        Solve(textCell->Position(), 0.5f);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || target != picCell) return;
        if (PieceUnder(picCell) == checkCell) {
            picCell->GetNode().SetHittable(false);
            Glide(picCell, picConPos->Position(), kGlideSeconds);
            return;
        }
        Fail(picCell);
        StartRoutine(MoveTo(picCell, picOri, kGlideSeconds));
    }
};
TRICKLET_COMPONENT(Level_318);

}  // namespace tricklet
