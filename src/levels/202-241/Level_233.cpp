#include <fmt/format.h>

#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rock, paper, scissors against a robot that reads the player's gesture and plans the one that beats it
/// (`rebotAcImg` shows its plan). Swipe across the robot `rebotCell` to open its head, tap the dial
/// `chooseCell` inside to change its plan, then press `okBtn` with a gesture that beats it.
///
/// The gesture pieces are named 0, 1 and 2, in the order in which each beats the one before and the first
/// beats the last; the second of each one's `childrens` is its selection mark. `sprites` are the three
/// gestures and then the robot's head closed and open.
class Level_233 : public Puzzle {
    enum Picture { kClosedHead = 3, kOpenHead = 4 };
    enum Stage { kChoosing, kReveal, kFirstMark };
    static constexpr int kGestures = 3;
    static constexpr float kFontSize = 48;

    Ref<OperateCell> chooseCell, rebotCell;
    Ref<Button> okBtn;
    Ref<Node> leftObj, rightObj;
    Ref<Image> rebotImg, rebotAcImg, downImg;
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> stepObjs, rebotShowObjs;
    Ref<Text> okText;

    /// The robot's head is open.
    bool canChoose = false;
    /// The gesture on the robot's dial; the player's; the robot's.
    int state = 0, myState = 0, rebotState = 0;
    Ref<Node> lastChose;

    void Bind(Fields& f) override {
        f("chooseCell", chooseCell)("rebotCell", rebotCell)("okBtn", okBtn)("leftObj", leftObj)("rightObj",
                                                                                                rightObj);
        f("rebotImg", rebotImg)("rebotAcImg", rebotAcImg)("downImg", downImg)("sprites", sprites);
        f("stepObjs", stepObjs)("rebotShowObjs", rebotShowObjs)("okText", okText);
        f.State("canChoose", canChoose)("myState", myState)("rebotState", rebotState);
    }
    void Start() override {
        okText->SetFontSize(kFontSize);
        okText->SetText(
            LanguageManager::LanArabicFixer(LanguageManager::I().GetLevelGuide("level_ok").question));
        okBtn->onClick.Connect(this, [this] { OkBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        state = myState = rebotState = 0;
        rebotAcImg->SetSprite(sprites.at(1));
        lastChose = stepObjs.at(kFirstMark);
        InitGame();
    }

    /// Back to choosing after a lost round; the gestures chosen so far stay.
    void InitGame() {
        mask = win = canChoose = false;
        for (int step = 0; step < std::ssize(stepObjs); ++step) stepObjs[step]->SetActive(step == kChoosing);
        lastChose->SetActive(true);
        rebotImg->SetSprite(sprites.at(kClosedHead));
        chooseCell->SetActive(false);
        Deactivate(rebotShowObjs);
        Activate({leftObj, rightObj});
    }

    /// The gesture that beats `gesture`, which is what the robot plays against it.
    static int Counter(int gesture) { return (gesture + 1) % kGestures; }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (!target) return;
        if (target == chooseCell && canChoose) {
            state = rebotState = (state + 1) % kGestures;
            rebotAcImg->SetSprite(sprites.at(state));
            return;
        }
        const std::optional<std::size_t> gesture = IndexInName(target, kGestures);
        if (!gesture) return;
        myState = static_cast<int>(*gesture);
        lastChose->SetActive(false);
        lastChose = target->childrens.at(1);
        lastChose->SetActive(true);
        Cue(fmt::format("picked{}", myState));  // the robot's thought shows which hand it answers
        state = rebotState = Counter(myState);
        rebotAcImg->SetSprite(sprites.at(state));
    }

    void OnLRErasure() override {
        Puzzle::OnLRErasure();
        if (target != rebotCell && target != chooseCell) return;
        Deactivate(rebotShowObjs);
        Activate({leftObj, rightObj});
        canChoose = !canChoose;
        rebotImg->SetSprite(sprites.at(canChoose ? kOpenHead : kClosedHead));
        chooseCell->SetActive(canChoose);
    }

    void OkBtnClick() {
        // One reveal is judged once.
        if (win || stepObjs.at(kReveal)->IsActive()) return;
        if (!canChoose) rebotState = Counter(myState);
        rebotImg->SetSprite(sprites.at(kClosedHead));
        chooseCell->SetActive(false);  // the head shuts over it
        Deactivate(rebotShowObjs);
        leftObj->SetActive(false);
        rebotShowObjs.at(rebotState)->SetActive(true);
        downImg->SetSprite(sprites.at(myState));
        stepObjs.at(kChoosing)->SetActive(false);
        stepObjs.at(kReveal)->SetActive(true);
        myState == Counter(rebotState) ? Solve(content) : Fail({}, {this, &Level_233::InitGame});
    }
};
TRICKLET_COMPONENT(Level_233);

}  // namespace tricklet
