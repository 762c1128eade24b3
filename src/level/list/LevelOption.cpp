/*
 * Fills one cell of the level list from the values given to Init, and hands clicks back through
 * the stored callback. The state decides which parts are on show, the label's colour and whether a
 * click counts. Init sets all of these afresh, so the same cell can serve one entry after another.
 */
#include "level/list/LevelOption.h"

#include "app/text/LanguageManager.h"
#include "engine/Random.h"

namespace tricklet {

TRICKLET_COMPONENT(LevelOption);

void LevelOption::Bind(Fields& f) {
    f("subObj", subObj)("lockObj", lockObj)("newMark", newMark)("subUnlockObj", subUnlockObj);
    f("norContentObj", norContentObj)("skipAnimator", skipAnimator)("button", button);
    f("labelText", labelText)("unlockCol", unlockCol)("lockCol", lockCol);
    f("endGuideText", endGuideText)("endPicture", endPicture)("tile", tile)("tileCols", tileCols);
}

void LevelOption::Init(std::string key, std::string label, int index, LevelState state,
                       ClickAction clickAction, bool isNew, bool endFlag) {
    curKey = std::move(key);
    curLabel = std::move(label);
    curIndex = index;
    levelState = state;
    btnClickCall = std::move(clickAction);

    SetActive(true);
    SetScale(1);
    newMark->SetActive(isNew);
    norContentObj->SetActive(!endFlag);
    endPicture->SetActive(endFlag);
    endGuideText->SetActive(endFlag);
    if (endFlag) endGuideText->SetText(GameText("guide_levelMax"));
    // Numbers are padded to two digits, so level 7 reads "07" and level 120 stays "120".
    labelText->SetText(curLabel.empty() ? fmt::format("{:02}", index) : curLabel);
    // Levels count from 1, hence the minus one: with three colours, levels 1 and 4 both get the
    // first. The check for an empty list also avoids a modulo by zero.
    if (!tileCols.empty()) tile->SetColor(tileCols[static_cast<std::size_t>(index - 1) % tileCols.size()]);
    ShowState();
}

void LevelOption::ShowState() {
    lockObj->SetActive(!IsOpen());
    subObj->SetActive(IsOpen());
    labelText->SetColor(IsOpen() ? unlockCol : lockCol);
    subUnlockObj->SetActive(levelState == LevelState::Unlock);
    skipAnimator->SetActive(levelState == LevelState::Skip);
    // So that the cells that wait to be solved do not all nod together.
    if (levelState == LevelState::Skip) skipAnimator->SetCycleOffset(Random::Float(0, 2));
}

void LevelOption::BtnClick() {
    // A plain level passes an empty name, although its key is filled, so that the receiver can
    // tell it from a trial.
    if (IsOpen()) btnClickCall(curLabel.empty() ? std::string() : curKey, curIndex);
}

}  // namespace tricklet
