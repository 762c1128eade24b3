/*
 * Loads the shared helper template and hands out its sprites, mostly in random order. Dress relies
 * on GetRandomSprites, which picks a set through Sprites and shuffles it with RandomNum. Init must
 * have run before any sprite is asked for, since the sets live in helper_.
 */
#include "level/help/HelperManager.h"

#include <numeric>

#include "engine/Random.h"
#include "engine/assets/Template.h"
#include "engine/draw/Image.h"

namespace tricklet {

void HelperManager::Init() { helper_ = Template::Load("Modules/UIHelper").Instantiate<UIHelper>(); }

const std::vector<Sprite>& HelperManager::Sprites(SpriteSet type) const {
    if (type == SpriteSet::NumberKey) return helper_->numButtonSprites;
    return type == SpriteSet::FillBox ? helper_->fillBoxSprites : helper_->buttonSprites;
}

std::vector<Sprite> HelperManager::GetRandomSprites(int wantNum, SpriteSet type) const {
    const std::vector<Sprite>& set = Sprites(type);
    const int setSize = static_cast<int>(set.size());
    std::vector<Sprite> sprites;
    // Each round deals one shuffled set: 10 sprites from a set of 4 come as 4, 4 and 2. An empty
    // set deals none.
    for (int missing = wantNum; missing > 0 && setSize > 0; missing -= setSize) {
        for (const int index : RandomNum(missing, setSize)) sprites.push_back(set[index]);
    }
    // Makes up the count with blank sprites when the set is empty, so that Dress can still index
    // one for each image.
    sprites.resize(wantNum);
    return sprites;
}

void HelperManager::Dress(const std::vector<Ref<Image>>& images, SpriteSet type) const {
    const std::vector<Sprite> sprites = GetRandomSprites(static_cast<int>(images.size()), type);
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(sprites[i]);
}

std::vector<int> HelperManager::RandomNum(int wantNum, int dataCount) {
    std::vector<int> numbers(dataCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    Random::Shuffle(numbers);
    // Asking for 10 out of 4 gives just 4, which is what keeps a round above to a single set.
    numbers.resize(std::clamp(wantNum, 0, dataCount));
    return numbers;
}

Sprite HelperManager::GetRankSprite(int index) const {
    // An index out of range, negative ones included, gives an empty sprite.
    return index >= 0 && index < std::ssize(helper_->rankSprites) ? helper_->rankSprites[index] : Sprite();
}

}  // namespace tricklet
