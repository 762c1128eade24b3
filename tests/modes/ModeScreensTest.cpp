/*
 * Plays a mode's screens as a player would, from the home list through levels and dialogs, and
 * checks what the rest of the application gets to know. Enter boots the game and opens the list,
 * Play asks for a level by its place in the order, and ProbeLevel turns a tap or a drag into a
 * wrong move or a win. The results are read from the messages the spy collected, the tip balance,
 * the saved progress and the nodes on show. Timing matters: Press takes no game time, so several
 * presses can meet one loading step, while PressAndWait lets a dialog or level settle first.
 */
#include "app/services/RewardedVideos.h"
#include "app/ui/UIManager.h"
#include "engine/draw/Image.h"
#include "modes/ModeFixture.h"
#include "modes/template/dialogs/RewardDialog.h"

namespace tricklet::Modes {
namespace {

/// A tap is a wrong move, a drag solves it, and it notes its pinches.
class ProbeLevel : public BaseLevel {
public:
    // The level's own number, 5, 6 or 7, not its place in the order.
    int resIndex = 0, answersShown = 0;
    std::vector<float> pinchStarts;

private:
    Ref<Node> piece;

    // The name must match the "piece" key that the fixture writes into each ProbeLevel prefab.
    void Bind(Fields& f) override { f("piece", piece); }
    void InitGame(int number) override { resIndex = number; }
    // Only the jigsaw, 7, has an answer of its own. For the others the && stops before the
    // counter, so answersShown counts real showings only, and false leaves the hint to the dialog.
    bool ShowAnswer() override { return resIndex == 7 && ++answersShown; }
    void OnStart() override { SetMoveEvent(piece); }
    void OnTouchScale(Ref<Node>, const Gesture&, float start) override { pinchStarts.push_back(start); }
    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        // A tap ends exactly where it began; a finger that has moved at all counts as a drag and
        // wins.
        if (gesture.position == gesture.startPosition) return Reject(obj);
        Win();
        GameOver();
    }
};
TRICKLET_COMPONENT(ProbeLevel);

class ModeScreensTest : public ModeFixture {
protected:
    Ref<ProbeLevel> Level() const { return mode->playScreen->Level().As<ProbeLevel>(); }
    // The wait covers the tick after the win and the dialog that follows. A test that wants to act
    // during the tick has to drag by itself.
    void Solve() {
        engine->Drag({500, 800}, {600, 800});
        Wait(2);
    }
};

// The number after the level tells how the try ended: 5 for the wrong tap, 6 for the reset, 1 for
// the win, 4 for the skip and 2 for leaving to the list. The three tips are just enough, one for
// the hint and two for the skip. Level 5 solved and 6 skipped make a progress of 2.
TEST_F(ModeScreensTest, ReportsHowEachTryEnded) {
    Enter(3);
    Play(0);
    engine->Tap({500, 800});
    PressAndWait("resetBtn");
    PressAndWait("hintBtn");
    Press("reportBtn");
    PressAndWait("okBtn");
    Solve();
    EXPECT_EQ(TextAt("progress/text"), "33%");
    PressAndWait("nextBtn");
    PressAndWait("skipBtn");
    PressAndWait("nextBtn");
    PressAndWait("listBtn");
    EXPECT_EQ(Heard(), (Lines{"exit lv5 5", "exit lv5 6", "tips -1", "probe_lv5", "exit lv5 1 hinted",
                              "tips -2", "exit lv6 4", "exit lv7 2"}));
    EXPECT_EQ(mode->prefs.GetCurLevel(), 2);
}

TEST_F(ModeScreensTest, ALevelAskedForAsTheListOpensComesFirstAndItsCardsOnlyAfterIt) {
    Enter(3, ProbeConfig(), 0);
    Step(3);
    ASSERT_TRUE(mode->playScreen);
    EXPECT_EQ(Level()->resIndex, 5);
    EXPECT_EQ(list->Find("cards")->ChildCount(), 0);
    Solve();
    PressAndWait("listBtn");
    // Built as the list shows again, the cards know the level that was just solved.
    EXPECT_EQ(list->Find("cards")->ChildCount(), 3);
    EXPECT_TRUE(list->Find("page")->IsActive());
    EXPECT_EQ(mode->prefs.GetCurLevel(), 1);
}

TEST_F(ModeScreensTest, BehindTheLoadingScreenTheCardsWaitForWhatComesAsItCloses) {
    // Looks the node up at each call, because OpenList replaces the list halfway through the test.
    const auto cards = [&] { return list->Find("cards")->ChildCount(); };
    Install(3);
    UIManager::I().ShowLoading();
    OpenList();
    EXPECT_EQ(cards(), 0);
    // Going straight on to a level, the application asks for it as the loading screen closes.
    const auto askForTheFirst = [] {
        Kestrel::KestrelConector::I().SendMessage(Kestrel_Const::THEME_LEVEL_ENTER, {0});
    };
    UIManager::I().EndLoading({&spy, askForTheFirst});
    Wait(1);
    ASSERT_TRUE(mode->playScreen);
    EXPECT_EQ(Level()->resIndex, 5);
    EXPECT_EQ(cards(), 0);
    Solve();
    PressAndWait("listBtn");
    EXPECT_EQ(cards(), 3);

    // With nothing asked, the step that closes the loading screen makes the cards, ready for its frame.
    UIManager::I().ShowLoading();
    OpenList();
    EXPECT_EQ(cards(), 0);
    UIManager::I().EndLoading();
    // The limit of 200 steps turns a loading screen that never closes into a failed check instead
    // of an endless loop. No step is taken after it closes, so the cards must come from the
    // closing step itself.
    int steps = 0;
    while (UIManager::I().IsLoading() && ++steps < 200) Step(1);
    EXPECT_FALSE(UIManager::I().IsLoading());
    EXPECT_EQ(cards(), 3);
}

// The reset starts loading the level again, so the hint and skip pressed with it are ignored. Once
// it is there, the first skip pays 2 and opens a dialog, and the three presses after it meet that
// dialog still loading. Of seven presses only two have an effect.
TEST_F(ModeScreensTest, ChargesNothingWhileALevelOrDialogIsLoading) {
    Enter(9);
    Play(0);
    for (const char* button : {"resetBtn", "hintBtn", "skipBtn"}) Press(button);
    Step(3);
    for (const char* button : {"skipBtn", "skipBtn", "hintBtn", "resetBtn"}) Press(button);
    Wait(1);
    EXPECT_EQ(Heard(), (Lines{"exit lv5 6", "tips -2", "exit lv5 4"}));
    EXPECT_EQ(Dialogs(), 1);
}

TEST_F(ModeScreensTest, ALevelThatFailsToLoadBlocksNothing) {
    Add("game/level/lv6", "{broken");
    Enter(9);
    Play(0);
    Solve();
    PressAndWait("nextBtn");
    // The broken prefab gives one error and no level, yet the mode keeps its place, so a reset can
    // load level 6 once the content is good again.
    EXPECT_EQ(engine->TakeErrors().size(), 1u);
    EXPECT_FALSE(Level());

    Add("game/level/lv6", R"({"use": "Modes/Level", "ProbeLevel": {"piece": "stage"}})");
    PressAndWait("resetBtn");
    EXPECT_EQ(Level()->resIndex, 6);
}

// The drag wins, but the list button comes before the tick is over. The try is then reported as
// left, 2, and not as won, 1.
TEST_F(ModeScreensTest, LeavingDuringTheTickOpensNoDialog) {
    Enter(0);
    Play(0);
    engine->Drag({500, 800}, {600, 800});
    Press("listBtn");
    Wait(3);
    EXPECT_EQ(Heard(), Lines{"exit lv5 2"});
}

TEST_F(ModeScreensTest, AVideoPaysOnceHoweverItsDialogEnds) {
    Enter(0);
    // The dialog stays open, is closed during the video, or is closed and the level left as well.
    // Each way must pay exactly one tip, which is taken back so that the next round starts from 0
    // again.
    for (const Lines& then : {Lines{}, Lines{"close"}, Lines{"close", "listBtn"}}) {
        Play(0);
        PressAndWait("hintBtn");
        Press("videoBtn");
        for (const std::string& button : then) Press(button);
        Wait(10);
        EXPECT_EQ(mode->link.GetHits(), 1) << then.size();
        mode->link.AddHits(-1);
    }
}

TEST_F(ModeScreensTest, VideoOffersStopListeningWithTheirDialog) {
    // A reference to the signal itself, so each check sees the listeners of that moment.
    const Signal<bool>& listeners = RewardedVideos::I().IncentiveListener;
    Enter(0);
    Play(0);
    for (const auto& [open, close] : {std::pair{"hintBtn", "close"}, {"skipBtn", "close"}}) {
        PressAndWait(open);
        EXPECT_TRUE(listeners.HasListeners()) << open;
        PressAndWait(close);
        EXPECT_FALSE(listeners.HasListeners()) << open;
    }
    Solve();
    EXPECT_TRUE(listeners.HasListeners());
    PressAndWait("listBtn");
    EXPECT_FALSE(listeners.HasListeners());
}

TEST_F(ModeScreensTest, AJigsawShowsItsOwnAnswerForThePriceOfAHint) {
    // With this progress the third place is open; without it the level would be locked and Play
    // would do nothing.
    Store::I().SetInt("vm_probe_cur_level", 2);
    Enter(5);
    Play(2);
    PressAndWait("hintBtn");
    PressAndWait("hintBtn");
    EXPECT_EQ(Level()->answersShown, 2);
    EXPECT_EQ(Dialogs(), 0);
    // The second hint shows the answer again without a new payment.
    EXPECT_EQ(Heard(), Lines{"tips -1"});
}

TEST_F(ModeScreensTest, LockedAndUnknownLevelsDoNotOpen) {
    Enter(0);
    // With nothing solved, 1 is still locked, 3 lies behind the last of the three levels and -1
    // before the first.
    for (const int listIndex : {1, 3, -1}) {
        Play(listIndex);
        EXPECT_FALSE(mode->playScreen) << listIndex;
    }
}

TEST_F(ModeScreensTest, APinchThatStartsWithNoDistanceWaitsForOne) {
    Enter(0);
    Play(0);
    engine->Down({500, 800}, 0);
    engine->Down({510, 800}, 1);
    // The first move brings the fingers together, a distance of 0, against which no scale can be
    // measured, so nothing is reported. At 540 the distance is 40 and becomes the start. At 600 it
    // is 100, but the start stays 40.
    for (const float x : {500.f, 540.f, 600.f}) engine->Move({x, 800}, 1);
    EXPECT_EQ(Level()->pinchStarts, (std::vector{40.f, 40.f}));
}

TEST_F(ModeScreensTest, TheRewardDialogPaysOnce) {
    Enter(0);
    Play(0);
    mode->prefs.UpShowRewardState(true);
    int closed = 0;
    RewardDialog::Open(list->Find("dialogs"), {&spy, [&] { ++closed; }});
    Wait(1);
    // Both presses come before the dialog has gone; only the first may pay, close it and clear the
    // saved reward.
    Press("getBtn");
    PressAndWait("getBtn");
    EXPECT_EQ(Heard(), Lines{"tips +2"});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(mode->prefs.IsShowReward());
}

TEST_F(ModeScreensTest, ATabListAlternatesItsCardsAndGreysTheLockedOnes) {
    Add("home/home_list", R"({"use": "Modes/HomeList", "MainScript": {"mode": "casino"}, "HomeList": null,
        "TabHomeList": {"page": "page", "listObj": "cards", "gameObj": "game", "items": ["left", "right"]},
        "set": {"header": null}})");
    for (const std::string side : {"left", "right"}) {
        Add("item/" + side,
            R"({"tag": ")" + side + R"(", "children": [{"name": "picture", "Image": {}}, {"name": "mark"}],
            "HomeItemPicture": {"img": "picture", "qeObj": "mark", "rightObj": "mark", "lockObj": "mark"}})");
    }
    // Each picture is named after its level, so the sprite's name tells which level a card stands
    // for.
    for (const int number : {5, 6, 7}) {
        engine->AddContent(fmt::format("Assets/Probe/Textures/list/{}.svg", number),
                           Content::Read("UI/tick.svg"));
    }
    AddOverDialog("CaseOverDialog",
                  R"("logoRect": "logo", "rateRect": "rate", "lockRect": "rate", "openRect": "rate",
        "lockGuideText": "rate", "openNameText": "rate", "rateText": "rate", "fillImg": "logo", "goNormalBtn": "logo")",
                  R"({"name": "logo", "Image": {}, "Button": {}}, {"name": "rate", "Text": {}})");
    Enter(0);
    Play(0);
    Solve();
    EXPECT_FALSE(list->Find("rate")->IsActive());

    Lines cards;
    for (const Ref<Node>& card : list->Find("cards")->Children()) {
        const Ref<Image> picture = card->Find("picture")->Get<Image>();
        cards.push_back(card->tag + picture->GetSprite().Name() + (picture->IsGreyscale() ? " grey" : ""));
    }
    // Left and right take turns by place. Solving level 5 opens 6, so only 7 is still grey.
    EXPECT_EQ(cards, (Lines{"left5", "right6", "left7 grey"}));
}

TEST_F(ModeScreensTest, ProgressBeyondTheOrderCountsAsComplete) {
    Store::I().SetInt("vm_fool_cur_level", 17);
    Enter(2, FoolConfig());
    Play(1);
    PressAndWait("skipBtn");
    // Throws away the messages of the skip, so that only the report of the completed mode is
    // compared.
    Heard();
    PressAndWait("exitBtn");
    EXPECT_EQ(Heard(), Lines{"fool"});
    EXPECT_TRUE(mode->prefs.IsPassAll());
}

TEST_F(ModeScreensTest, AnotherModeComingAndGoingDoesNotDeafenIt) {
    Enter(0);
    Play(0);
    const Ref<Node> fool = Template::Load(Module::Named("fool").paths.HomeList()).Instantiate();
    mode->link.AddHits(4);
    EXPECT_EQ(TextAt("count"), "4");
    // If the Fool list took shared listeners with it as it goes, the count below would stay at 4.
    fool->Destroy();
    Step();
    mode->link.AddHits(1);
    EXPECT_EQ(TextAt("count"), "5");
}

}  // namespace
}  // namespace tricklet::Modes
