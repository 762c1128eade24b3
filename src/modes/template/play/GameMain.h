#pragma once

#include <string>

#include "engine/draw/Text.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Modes {

/// A mode's play screen. It shows one level after another, sells hints and skips, and records progress.
class GameMain : public ModeComponent, public OnGameLevelBridg {
public:
    /// Loads the screen, and puts it under `parent`. It removes itself when the player leaves.
    static void OpenGame(Module& mode, Ref<Node> parent, int listIndex, Callback<bool> callback);

    /// None until the first one has loaded.
    Ref<BaseLevel> Level() const { return level_; }
    const HomeItemBean& Place() const { return place_; }
    /// The level is there, unsolved and uncovered.
    bool IsPlaying() const;
    /// The level's solution has been recorded.
    bool IsWon() const { return isWon_; }

    void SetContent(std::string heading, std::string tip, std::string overContent) override;
    void FixOverState() override { isOver_ = true; }
    void GameOver() override;
    void GameErr(Vec2 target) override;

    void Bind(Fields& f) override;

private:
    void Start() override;
    void Update() override;
    void InitPlaySize();
    bool IsDialogOpen() const;

    void LoadListIndexGame(int listIndex);
    void PlaceLevel(const Template& level);
    void DestroyChildGame();
    void FixBottomLightState(bool defaultState);
    Tween PopMark(Ref<Node> mark);
    void OnTipsChange();

    void OnClickBottomLight();
    void OnClickNextLevel();
    void OnClickReset();
    void OnClickBack();
    void OnBackHome();
    void ShowStore();
    Callback<> VideoReward() const;

    void Finish(Kestrel_Const::FinishType how);
    void UpCurLevelData();
    void ReportExit(Kestrel_Const::FinishType how);
    void BackGame();

    Ref<Node> game_node, topToolObj, bottomToolObj, topLayerObj, wrongObj, rightObj, bottomLightObj;
    Ref<Text> lvText, title, hitsText;
    Sound fail_clip, right_cilp;

    HomeItemBean place_;
    Ref<BaseLevel> level_;
    std::string tip_, overContent_;
    Tween cross_;
    bool isOver_ = false, isWon_ = false, isSkipped_ = false;
};

}  // namespace tricklet::Modes
