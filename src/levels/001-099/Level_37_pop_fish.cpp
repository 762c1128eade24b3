#include "levels/kit/UpturnPuzzle.h"

namespace tricklet {

/// Turning the phone over changes every piece's picture and shows `result` on one: tap it, or that piece.
class Level_37_pop_fish : public UpturnPuzzle {
public:
    Level_37_pop_fish() : UpturnPuzzle(0.7f) {}

private:
    Ref<OperateCell> result;
    /// The hiding places, each a child of a piece.
    std::vector<Ref<Node>> cellTrans;
    std::vector<Ref<Image>> battleImg;
    /// Before the turn, and after it.
    std::vector<Sprite> sprites;

    /// The piece that carries the answer.
    Ref<OperateCell> tempBatCell;

    void Bind(Fields& f) override {
        f("result", result)("cellTrans", cellTrans)("battleImg", battleImg)("sprites", sprites);
        f.State("tempBatCell", tempBatCell);
    }
    void Init() override {
        UpturnPuzzle::Init();
        ShowPicture(sprites.at(0));
        Deactivate(result);
        const Ref<Node> place = cellTrans.at(Random::Index(cellTrans));
        tempBatCell = place->Parent()->Get<OperateCell>();
        result->SetPosition(place->Position());
        result->BringToFront();
    }
    void OnUpturned() override {
        Activate(result);
        ShowPicture(sprites.at(1));
    }
    void OnClick(Ref<OperateCell>) override {
        JudgeTap(canWin && target == tempBatCell ? tempBatCell : result);
    }

    void ShowPicture(const Sprite& sprite) {
        for (const Ref<Image>& image : battleImg) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
    }
};
TRICKLET_COMPONENT(Level_37_pop_fish);

}  // namespace tricklet
