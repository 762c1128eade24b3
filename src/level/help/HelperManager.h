#pragma once

#include <vector>

#include "app/ui/UIHelper.h"
#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

class Image;

/// All of them slice at 56 and take a caption in ink.
enum class SpriteSet { Button, NumberKey, FillBox };

/// Hands out the shared pictures and colours.
class HelperManager : public Kestrel::Manager {
public:
    static HelperManager& I() { return Shared<HelperManager>(); }

    /// No picture comes twice before the whole set has come once.
    std::vector<Sprite> GetRandomSprites(int wantNum, SpriteSet type) const;
    /// Gives each image one of `GetRandomSprites`.
    void Dress(const std::vector<Ref<Image>>& images, SpriteSet type) const;
    /// `wantNum` different numbers from 0 up to but not including `dataCount`, in random order.
    static std::vector<int> RandomNum(int wantNum, int dataCount);
    /// None beyond the last rank that has a medal.
    Sprite GetRankSprite(int index) const;

    Color freeBtnActiveCol() const { return helper_->freeBtnActiveCol; }
    Color freeBtnDisActCol() const { return helper_->freeBtnDisActCol; }
    Color btnNormalCol() const { return helper_->btnNormalCol; }
    Color fillBoxNorCol() const { return helper_->fillBoxNorCol; }
    Color fillBoxPressCol() const { return helper_->fillBoxPressCol; }
    Color yellowKeyCol() const { return helper_->yellowKeyCol; }

protected:
    void Init() override;

private:
    const std::vector<Sprite>& Sprites(SpriteSet type) const;

    Ref<UIHelper> helper_;
};

}  // namespace tricklet
