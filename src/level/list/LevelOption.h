#pragma once

#include <string>
#include <vector>

#include "app/LevelType.h"
#include "app/ui/MonoBase.h"
#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "framework/widgets/TextBlend.h"

namespace tricklet {

/// The cell of a level or a trial level in the level list.
class LevelOption : public MonoBase {
public:
    /// Gets a trial's name, empty for any other level, and the level number.
    using ClickAction = Callback<const std::string&, int>;

    /// Only a trial has a `label`. `endFlag` marks the last entry, which is the end screen.
    void Init(std::string key, std::string label, int index, LevelState state, ClickAction clickAction,
              bool isNew, bool endFlag);

    void Bind(Fields& f) override;

private:
    void Awake() override { button->onClick.Connect(this, &LevelOption::BtnClick); }
    void BtnClick();
    bool IsOpen() const { return levelState == LevelState::Unlock || levelState == LevelState::Skip; }
    void ShowState();

    Ref<Node> subObj, lockObj, newMark, subUnlockObj, norContentObj, endPicture;
    Ref<Animator> skipAnimator;
    Ref<Kestrel::TextBlend> labelText, endGuideText;
    Ref<Button> button;
    Color unlockCol = Color::Hex(0xEFBF03), lockCol = Color::Hex(0xFFFFFF);
    /// The levels take turns with these colours.
    Ref<Image> tile;
    std::vector<Color> tileCols;

    ClickAction btnClickCall;
    std::string curKey, curLabel;
    int curIndex = 0;
    LevelState levelState = LevelState::None;
};

}  // namespace tricklet
