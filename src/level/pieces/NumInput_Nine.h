#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace tricklet {

class Button;
class Image;
class Text;

/// The digit pad (Level/DigitPad). A key types its node's name.
class NumInput_Nine : public Component {
public:
    /// As typed, leading zeros and all.
    std::string Result;
    /// With the digit; with all of `Result`; with `Result`, or "0" when nothing is typed.
    Signal<const std::string&> ClickCallBack, ResultChanged, OkCallBack;
    Signal<> ClearCallBack;
    std::vector<Ref<Button>> numButtons;
    Ref<Button> clearBtn, okBtn;

    void ClearNum();

    void Bind(Fields& f) override;

protected:
    void Start() override;

private:
    void Type(const std::string& digit);
    std::string ShownResult() const { return Result.empty() ? "0" : Result; }
    void Refresh();

    std::vector<Ref<Image>> numImgs_, buttonImgs_;
    Ref<Text> resultText_;
    Ref<Node> resultPanel_;
    bool showResult_ = true;
};

}  // namespace tricklet
