#pragma once

#include <array>
#include <map>
#include <optional>

#include "cardgame/CardTable.h"
#include "cardgame/HBCardOption.h"
#include "engine/assets/Template.h"
#include "engine/motion/Tween.h"
#include "framework/ObjPool.h"
#include "framework/panels/UIPanelBase.h"

namespace tricklet {

class Button;
class Text;

/// The daily card game: two maps a day, cards into a bar of seven, three alike vanish, four tools.
class HerdBehaviorPanel : public Kestrel::UIPanelBase {
public:
    static constexpr float CardSize = 136, CardMoveSpeed = 3000, CardMoveSpMax = 0.5f;
    static constexpr Vec2 kStartPos{-442, 714};
    /// The board slides in from the right as a map is dealt.
    static constexpr float kBoardSlideSeconds = 0.8f;
    static constexpr int SlotNum = CardTable::SlotNum;
    enum Tool { Revoke = 0, Remove = 1, Shuffe = 2, Resurgence = 3 };

    void Bind(Fields& f) override;

    void CreateMap();
    void GameStart();
    void CardClick(BlockType* card, Ref<HBCardOption> option);
    void RevokeClick();
    void RemoveSlotBtnClick(bool force);
    void DoShuffle();
    void HBHelpCloseCall(int type, bool obtained);
    void GameFail();
    void RestartGame();
    void GamePause(bool value) { pause = value; }
    void RefreshCompletedCon();

    const CardTable& Table() const { return table_; }
    int GameStatus() const { return gameStatus; }
    /// 0 on the day's first map, 1 on its second.
    int CurLevel() const { return curLevel; }
    /// The map dealt last; none before the first deal.
    const HBMapConfig* Map() const { return mapConfig; }
    /// The board of a new deal is still sliding in.
    bool IsBoardMoving() const { return slide_.IsActive(); }

protected:
    void Initialized() override;
    void InitLayout() override;
    void UpdatePanel() override;
    void UpdateText() override;
    bool Escape() override;
    void OnUpdate() override;
    void OnHide() override;

private:
    void Init();
    void Clear();
    void SpawnCards();
    Ref<HBCardOption> PopCard(BlockType& card, Ref<Node> parent, int heap);
    Vec2 CellPosition(int row, int column) const;
    void RefreshFocus();
    Ref<Node> LayerCon(int layer);

    void ResetSlotTween();
    void StopSlotTweens();
    void SlotMoveCompleted(BlockType* card);
    void ClearCards(const std::vector<BlockType*>& cleared);
    void GameWin();
    void ToolClick(Tool tool);
    int& ToolState(Tool tool);
    void SkillStatusChange(int type, int value);
    void UpdateSkillBtn();
    void RefreshRemoveCon(BlockType& card);
    void SendEvent(std::string_view name);
    void UseEvent(std::string_view tool);
    std::string LevelFlags() const;
    void ShowClock();
    void PlanNextCard();
    /// The picture that sharing sends, made once while the game's resources are loaded.
    Routine CaptureForSharing();
    void LeaveTo(int subType);
    void BackBtnClick();

    // The board
    CardTable table_;
    const HBMapConfig* mapConfig = nullptr;
    int curLevel = 0;
    std::optional<HBRandom> random;
    std::optional<Kestrel::ObjPool<HBCardOption>> cardOptionPool;
    std::optional<Kestrel::ObjPool<HBCardEffect>> effectPool;
    std::vector<Ref<HBCardOption>> cardOptionList;
    std::map<const BlockType*, Ref<HBCardOption>> optionPair;
    std::map<int, Ref<Node>> layerRectPair;
    std::vector<Ref<Node>> rbContentList;
    std::vector<Ref<HBCardEffect>> effectList;
    Template cardOption, effectOption;

    // Play
    std::array<Tween, SlotNum> slotTweens;
    int tweenFlag = 0;
    int revokeFlag = 0, removeFlag = 0, shuffeFlag = 0, resurgenceFlag = 0;
    bool redMarkRevokeFlag = false, redMarkRemoveFlag = false, redMarkShuffeFlag = false;
    bool pause = false;
    int gameStatus = 0;
    float timmer = 0;
    Tween slide_;
    /// For scripts, once the board and the bar rest: a card whose tap keeps the game winnable, with the order
    /// of taps that it starts, and a card that makes no three alike.
    Ref<Node> nextCard, strayCard;
    int slotCount_ = 0;
    std::vector<int> plan_;
    bool planStale_ = false;

    // The template
    Ref<Node> tempTran, gameCon, gameCenter, chessBoardCon, slotCon, removeCon, tutHandRect, completedCon;
    std::vector<Ref<Node>> borderAnchors, slotAnchors, removeAnchors;
    Ref<Text> oclockText, titleText, comLvTitleText, comTitleText, comGuideText, comNormalText, comDelText;
    Ref<Text> captureTitle1, captureTitle2;
    Ref<Image> levelMark2;
    std::vector<Sprite> levelMarkSps;
    Ref<Node> shuffeMark, removeMark, revokeMark, redMarkRevoke, redMarkRemove, redMarkShuffe;
    Ref<Button> shuffeBtn, removeSlotBtn, revokeBtn, backBtn, restartBtn, comLvBtn, comDelBtn, comMenuBtn;
    Ref<Node> topContent, topContent2, bottomContent, captureRect;
    Template captureHelperObj;
};

}  // namespace tricklet
