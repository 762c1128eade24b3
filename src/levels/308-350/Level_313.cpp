#include <algorithm>

#include "levels/kit/LockPad.h"

namespace tricklet {

/// The door opens to the code `winResult`, typed on the lock's pad without its blanks. The man can be dragged
/// about but never helps: let go, he goes home with a cross.
///
/// `lockImg` shows the lock close up, `sprites[0]` locked and `sprites[1]` open; `door1` is the closed door,
/// `door2` the open one.
class Level_313 : public LockPad {
    static constexpr float kWinDelay = 1;

    std::string winResult;
    Ref<Image> lockImg;
    std::vector<Sprite> sprites;
    Ref<Node> door1, door2;

    void Bind(Fields& f) override {
        LockPad::Bind(f);
        f("winResult", winResult)("lockImg", lockImg)("sprites", sprites)("door1", door1)("door2", door2);
    }
    void Init() override {
        LockPad::Init();
        lockImg->SetSprite(sprites.at(0));
        door1->SetActive(true);
        door2->SetActive(false);
    }

    std::string Code() const {
        std::string code = winResult;
        std::erase(code, ' ');
        return code;
    }

    void OkBtnClick(const std::string& typed) override {
        mask = true;
        win = typed == Code();
        if (win) lockImg->SetSprite(sprites.at(1));
        ZoomOut([this] {
            isInput = false;
            if (win) {
                lockObj->SetActive(false);
                door1->SetActive(false);
                door2->SetActive(true);
                Solve(content, kWinDelay);
            } else {
                mask = false;
                Fail(content);
            }
        });
        if (!win) ShowClose(false);
    }

    void OnClick(Ref<OperateCell> cell) override {
        LockPad::OnClick(cell);
        if (win || mask || !target) return;
        if (target == lockCell && !isInput) {
            ZoomIn();
        } else if (target != manCell) {
            Fail(target);
        }
    }
    void OnRelease() override {
        LockPad::OnRelease();
        if (win || mask || !target || target != manCell) return;
        SendManHome();
    }
};
TRICKLET_COMPONENT(Level_313);

}  // namespace tricklet
