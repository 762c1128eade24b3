#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/LidPuzzle.h"

namespace tricklet {
namespace {

/// A box locked by `numInput_Nine`, whose code `winResult` is written under `resultTop`, a lid that slides
/// off to `anchor` when it is rubbed. `cellTrans` starts with the box.
class CodeBoxPuzzle : public LidPuzzle {
protected:
    enum Picture { kClosed, kOpened };

    void Bind(Fields& f) override {
        LidPuzzle::Bind(f);
        f("numInput_Nine", numInput_Nine);
        f("guideTran", guideTran)("boxImg", boxImg)("sprites", sprites)("cellTrans", cellTrans);
        f("winResult", winResult);
    }
    void Start() override {
        numInput_Nine->OkCallBack.Connect(this, [this](const std::string& typed) { Judge(typed); });
    }
    void Init() override {
        LidPuzzle::Init();
        PutHome(cellTrans);
        boxImg->SetSprite(sprites.at(kClosed));
        Deactivate(guideTran);
        numInput_Nine->ClearNum();
    }
    void Open() {
        SlideOff({this, [this] { Activate(guideTran); }});
    }
    void SendBoxHome(float seconds) { SendHome(cellTrans.at(0), seconds); }

private:
    /// Character for character, so that leading zeros count.
    void Judge(const std::string& typed) {
        if (win) return;
        if (typed == winResult) {
            boxImg->SetSprite(sprites.at(kOpened));
            Solve({}, 1);
        } else {
            Fail({}, {this, [this] { numInput_Nine->ClearNum(); }});
        }
    }

    Ref<NumInput_Nine> numInput_Nine;
    /// What the lid hides: the code.
    Ref<Node> guideTran;
    Ref<Image> boxImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    std::string winResult;
};

}  // namespace

/// The lid only slides off when it is rubbed with a second finger while the first holds the box: with one
/// finger the whole box comes along.
class Level_151 : public CodeBoxPuzzle {
    void Init() override {
        CodeBoxPuzzle::Init();
        LetGo();
    }
    void OnPress() override { HoldBox(); }
    void OnErasure() override {
        if (LidRubbedWhileHeld()) Open();
    }
    void OnRelease() override {
        if (target != resultBox) return;
        SendBoxHome(0.1f);
        LetGo();
    }
};
TRICKLET_COMPONENT(Level_151);

/// With one finger: rub the lid off.
class Level_151_low : public CodeBoxPuzzle {
    void OnErasure() override {
        if (target == resultTop) Open();
    }
    void OnRelease() override {
        if (target == resultBox) SendBoxHome(0.3f);
    }
};
TRICKLET_COMPONENT(Level_151_low);

}  // namespace tricklet
