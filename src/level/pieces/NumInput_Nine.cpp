/*
 * Collects typed digits in a string and shows its end. Each key goes through Type, which appends
 * the name of the key's node, tells the listeners and redraws. Result is public, but a direct
 * change to it reaches the display only at the next Refresh.
 */
#include "level/pieces/NumInput_Nine.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "level/help/HelperManager.h"

namespace tricklet {
namespace {

/// The display shows the end of a longer number.
constexpr std::size_t kShownDigits = 12;

}  // namespace

TRICKLET_COMPONENT(NumInput_Nine);

void NumInput_Nine::Bind(Fields& f) {
    f("showResult", showResult_)("numButtons", numButtons)("clearBtn", clearBtn)("okBtn", okBtn);
    f("numImgs", numImgs_)("buttonImgs", buttonImgs_)("resultText", resultText_)
        .Optional("resultPanel", resultPanel_);
    f.State("Result", Result);
}

void NumInput_Nine::Start() {
    for (const Ref<Button> key : numButtons) key->onClick.Connect(this, [this, key] { Type(key->Name()); });
    okBtn->onClick.Connect(this, [this] { OkCallBack(ShownResult()); });
    clearBtn->onClick.Connect(this, [this] {
        // Listeners run first, so they can still read the digits that are about to go.
        ClearCallBack();
        ClearNum();
    });
    if (resultPanel_) resultPanel_->SetActive(showResult_);
    HelperManager::I().Dress(numImgs_, SpriteSet::NumberKey);
    HelperManager::I().Dress(buttonImgs_, SpriteSet::Button);
    Refresh();
}

void NumInput_Nine::Type(const std::string& digit) {
    Result += digit;
    ClickCallBack(digit);
    ResultChanged(std::string(Result));  // a copy, since a listener may clear it
    Refresh();
}

void NumInput_Nine::ClearNum() {
    Result.clear();
    Refresh();
}

void NumInput_Nine::Refresh() {
    const std::string digits = ShownResult();
    // With 15 digits typed the text starts at 15 - 12 = 3; with 5 it starts at 5 - 5 = 0, so the
    // unsigned subtraction cannot wrap.
    if (showResult_)
        resultText_->SetText(digits.substr(digits.size() - std::min(digits.size(), kShownDigits)));
}

}  // namespace tricklet
