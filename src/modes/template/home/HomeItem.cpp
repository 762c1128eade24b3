#include "engine/Random.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "modes/template/home/HomeItemBase.h"

namespace tricklet::Modes {

/// A level's card. Its number, background, frame and front picture are each for the template to have
/// or not.
class HomeItem : public HomeItemBase {
public:
    void Bind(Fields& f) override {
        HomeItemBase::Bind(f);
        f("qeObj", qeObj)("rightObj", rightObj)("lockObj", lockObj).Optional("numberText", numberText);
        f.Optional("gridObj", gridObj)("sprite", sprite);
        f.Optional("frameObj", frameObj)("frames", frames);
        f.Optional("frontImg", frontImg)("frontSp", frontSp);
    }

    void SetItemInfo(const HomeItemBean& level) override {
        HomeItemBase::SetItemInfo(level);
        if (numberText) numberText->SetText(fmt::format("{:02}", level.listIndex + 1));
        if (!sprite.empty()) gridObj->SetSprite(Random::Pick(sprite));
        if (!frames.empty()) {
            frameObj->SetSprite(Random::Pick(frames));
            frameObj->SetNativeSize();
        }
    }

    void FixViewState(int curLevel) override {
        const bool locked = curLevel < GetListIndex(), solved = GetListIndex() < curLevel;
        rightObj->SetActive(solved);
        qeObj->SetActive(!solved);
        lockObj->SetActive(locked);
        if (gridObj) gridObj->SetActive(!locked);
        if (frontImg) frontImg->SetSprite(frontSp.at(locked ? 0 : 1));
    }

private:
    Ref<Node> qeObj, rightObj, lockObj;
    Ref<Text> numberText;
    Ref<Image> gridObj, frameObj, frontImg;
    /// Backgrounds and frames to draw lots from; the front while locked, and once open.
    std::vector<Sprite> sprite, frames, frontSp;
};
TRICKLET_COMPONENT(HomeItem);

/// A card with the level's own picture, which is grey until the level opens.
class HomeItemPicture : public HomeItem {
    Ref<Image> img;

    void Bind(Fields& f) override {
        HomeItem::Bind(f);
        f("img", img);
    }

    void SetItemInfo(const HomeItemBean& level) override {
        HomeItem::SetItemInfo(level);
        img->SetSprite(SpriteAtlas(Mode().paths.ListAtlas()).Find(Mode().GetHomeItemImgName(level.resList)));
        img->SetNativeSize();
    }

    void FixViewState(int curLevel) override {
        HomeItem::FixViewState(curLevel);
        img->SetGreyscale(curLevel < GetListIndex());
    }
};
TRICKLET_COMPONENT(HomeItemPicture);

}  // namespace tricklet::Modes
