#include <array>

#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A sideways swipe on the shutter `windowCell` (its picture `winCellImg`) draws it aside, to the side of the
/// swipe, and a swipe back the other way closes it. A pinch that starts on the shutter or on `ctrlCell` zooms
/// `ctrlRoot` within [`minScale`, `maxScale`]; from `showScale` on the close-up lock `lockObj` and its code
/// `resultText` show in place of the far one, `oldLockObj`. Typing `WinResult` on the pad `operateNum` opens
/// the lock and zooms back out: the level is won. Pieces of `cellTrans`, named by index, fly home with a
/// cross when let go.
///
/// `sprites` are: [0] and [1] `winImg` before and after, [2] and [3] `lockImg` locked and open.
/// `winImgPos` are the shutter's places: [0] closed, [1] drawn to the right, [2] to the left.
class Level_248 : public Puzzle {
    enum Picture { kBefore, kAfter, kLocked, kOpen };
    enum Place { kClosed, kDrawnRight, kDrawnLeft };
    static constexpr float windowShowX = 1010, windowHideX = 200;
    static constexpr float kHomeSeconds = 0.5f, kZoomOutSeconds = 0.5f;

    Ref<OperateCell> windowCell, ctrlCell;
    Ref<Node> ctrlRoot, oldLockObj, lockObj, resultText;
    Ref<NumInput_Nine> operateNum;
    Ref<Image> winImg, winCellImg, lockImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    std::vector<Ref<Node>> winImgPos;
    std::string WinResult;
    float minScale = 1, maxScale = 2.5f, showScale = 2;

    Vec2 oriScale, winCellSize;
    bool showLock = false;
    slideVector openVec = slideVector::nullVector;
    bool recorded = false;

    void Bind(Fields& f) override {
        f("windowCell", windowCell)("ctrlCell", ctrlCell)("ctrlRoot", ctrlRoot)("oldLockObj", oldLockObj);
        f("lockObj", lockObj)("resultText", resultText)("operateNum", operateNum)("winImg", winImg);
        f("winCellImg", winCellImg)("lockImg", lockImg)("sprites", sprites)("cellTrans", cellTrans);
        f("winImgPos", winImgPos)("WinResult", WinResult);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("showLock", showLock)("zoom", zoom_);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        operateNum->OkCallBack.Connect(this, [this](const std::string& typed) { OkBtnClick(typed); });
    }
    void Init() override {
        Puzzle::Init();
        if (!std::exchange(recorded, true)) {
            oriScale = ctrlRoot->Scale();
            winCellSize = winCellImg->GetNode().Size();
        }
        PutHome(cellTrans);
        Animate(ctrlRoot).Kill();
        ctrlRoot->SetScale(oriScale);
        zoom_ = oriScale.x;
        winImg->SetSprite(sprites.at(kBefore));
        lockImg->SetSprite(sprites.at(kLocked));
        showLock = false;
        PlaceShutter(kClosed, windowShowX);
        ShowCloseUp(false);
        clearNum();
    }

    void PlaceShutter(Place place, float width) {
        Node& shutter = winCellImg->GetNode();
        shutter.SetSize({width, winCellSize.y});
        shutter.SetPosition(winImgPos.at(place)->Position());
    }
    void ShowCloseUp(bool close) {
        resultText->SetActive(close);
        lockObj->SetActive(close);
        oldLockObj->SetActive(!close);
    }

    void OnScale(float value) override {
        Puzzle::OnScale(value);
        if (target != ctrlCell && target != windowCell) return;
        zoom_ = Pinch(ctrlRoot, value, minScale, maxScale);
        ShowCloseUp(zoom_ >= showScale);
    }
    void OnLRErasure() override {
        Puzzle::OnLRErasure();
        if (target != windowCell) return;
        if (!showLock) {
            showLock = true;
            openVec = swipe.currentLRVector;
            PlaceShutter(openVec == slideVector::left ? kDrawnLeft : kDrawnRight, windowHideX);
        } else if ((openVec == slideVector::left && strokeBefore_ == slideVector::right) ||
                   (openVec == slideVector::right && strokeBefore_ == slideVector::left)) {
            PlaceShutter(kClosed, windowShowX);
            showLock = false;
        }
    }
    // The tracker turns the stroke before it reports the flick of the same move, so a flick closes the
    // shutter only when the touch was already going that way before it.
    void OnPress() override {
        Puzzle::OnPress();
        strokeBefore_ = slideVector::nullVector;
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        strokeBefore_ = swipe.currentVector;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || !IndexInName(target, cellTrans.size())) return;
        SendHome(target, kHomeSeconds);
        Fail(target);
    }

    void OkBtnClick(const std::string& typed) {
        if (win || mask) return;
        if (typed != WinResult) {
            Fail(content, {this, &Level_248::clearNum});
            return;
        }
        Decide();
        resultText->SetActive(false);
        Animate(ctrlRoot).Kill();
        lockImg->SetSprite(sprites.at(kOpen));
        Animate(ctrlRoot).Scale(oriScale, kZoomOutSeconds).OnComplete([this] {
            lockObj->SetActive(false);
            winImg->SetSprite(sprites.at(kAfter));
            Cue("opened");
            Solve(content);
        });
    }
    void clearNum() { operateNum->ClearNum(); }

    /// For scripts: the zoom, as the last pinch left it.
    float zoom_ = 1;
    /// The way that the touch went before the move being judged.
    slideVector strokeBefore_ = slideVector::nullVector;
};
TRICKLET_COMPONENT(Level_248);

}  // namespace tricklet
