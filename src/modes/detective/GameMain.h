#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "framework/widgets/TextBlend.h"
#include "modes/detective/DetectiveGame.h"
#include "modes/detective/Hearts.h"

namespace tricklet::Detective {

class DetectiveModule;

/// Tells where the picture was tapped.
class TapArea : public PointerHandler {
public:
    Signal<Vec2> onTap;

private:
    void OnPointerClick(const PointerEvent& event) override { onTap(event.position); }
};

/// The case screen. It plays one case after another from the list: its story, then each doubt, which a tap
/// on the right spot of the picture answers and a wrong one costs a heart.
class GameMain : public Modes::ModeComponent {
public:
    /// Loads the screen under `parent`, to play the case at that place in the list.
    static void OpenGame(Modes::Module& mode, Ref<Node> parent, int listIndex, Callback<bool> callback);
    void SetGameInfo(int listIndex, int resIndex);

    int ListIndex() const { return listIndex; }
    int ResIndex() const { return resIndex; }
    /// The doubt being asked, from 0, and how many the case has; 0 until it has loaded.
    int CurDoubts() const { return curDoubts; }
    int DoubtCount() const { return gameBean ? gameBean->GetCount() : 0; }
    Ref<DetectiveGame> Scene() const { return detectiveGame; }
    const Hearts& HeartStock() const { return *hearts_; }
    /// The case has loaded and begun: its story, or a doubt, is shown.
    bool IsStarted() const { return started_ && !isLoading && !Mode().loader.IsLoading(); }
    /// A doubt is asked, and a tap on the picture would be judged.
    bool IsPlaying() const;
    /// The last doubt of the case has been answered.
    bool IsSolved() const { return solved_; }

    void Bind(Fields& f) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InitPlaySize();
    bool IsDialogOpen() const { return topLayerObj->ChildCount() > 0; }
    std::string StepKey() const;
    std::string CaseKey() const;
    /// "1" when the doubt's hint was bought; the hints used in this try of the case.
    std::optional<std::vector<std::string>> HintMark() const;
    std::vector<std::string> UseMark() const { return {std::to_string(curLevelUseHitCount)}; }
    /// How the doubt, and then the whole case, ended.
    void ReportExit(Modes::Kestrel_Const::FinishType how);

    // A case, from its loading to its last doubt
    void PlayCase(int listIndex);
    void ShowLoading();
    void OnSceneLoaded(const Template& scene);
    void OnCaseReady(GameBean bean);
    void OnCaseFailed();
    void HideLoading();
    void ResetCaseState();
    void StartCase();
    void OnStoryClosed();
    void ShowDoubt(int doubt, std::function<void()> then);
    void RingTips(int doubt, const std::function<void()>& then);
    void ShowCircle(Ref<Node> circle, Vec2 at, std::function<void()> then);
    void HideCircles();
    void ShowHand(Vec2 at);
    void HideHand();
    void OnClickTarget(Vec2 tap);
    bool HitsTip(Vec2 tap) const;
    void Judge(Vec2 tap);
    void OnFound();
    void OnTruthClosed();
    void OnSolved();
    void OnMissed(Vec2 tap);
    void UpCurLevelData();
    void FixBottomLightState();
    void TakeHintFlag();

    // Controls
    void ShowTipDialog();
    void OnClickReset();
    void OnClickBack();
    void Leave();
    void OnTipsChange();
    Callback<> HintVideoReward();

    // Hearts
    void CheckHeartTimeDown();
    void FixLoveCountState();
    void RefreshTimeDownView();
    void FixTimeObjActive(bool active);
    void AddLoveClue(int count);
    void ShowGetLoveDialog();
    void ShowAddLoveDialog(bool isFail);

    Ref<Node> playViewObj, gameMask, playTopObj, playFrontObj, video_anim, topToolObj, bottomToolObj,
        topLayerObj;
    Ref<Node> textObj, storeObj, bottomLightObj, loveObj, timeObj, doneObj, rightObj, wrongObj, animLoveObj,
        overObj, handObj;
    Ref<Image> circleImg;
    Ref<Text> hitsText, overText;
    Template m_circleObj;
    Sound fail_clip, right_before_cilp, over_clip, text_input_clip;

    Ref<Text> timeText, loveText, numberText;
    Ref<Kestrel::TextBlend> contentText;

    int listIndex = 0, resIndex = 0, curDoubts = 0, curHitsCount = 0, curLevelUseHitCount = 0;
    std::optional<GameBean> gameBean;
    Ref<DetectiveGame> detectiveGame;
    bool canClickTarget = false, isUseHits = false, isLoading = false, isShowClickGuide = true;
    std::int64_t videoPlayStartTime = 0;
    Tween handSeq;
    std::vector<Ref<Node>> m_circleList;
    std::optional<Hearts> hearts_;
    DetectiveModule* module_ = nullptr;
    /// From a judged tap until its marks have gone; a restart waits for it.
    bool judging_ = false, solved_ = false, left_ = false, started_ = false;
};

}  // namespace tricklet::Detective
