/*
 * Exercises the movable pieces and input pads that levels are built from, each in a small scene
 * given to Play as a template. Taps, drags and keys go in through the engine or the input
 * singleton, and the tests record what the pieces' signals send out. The order of the recorded
 * values matters in most checks, because it shows when a signal fired as well as what it carried.
 */
#include "engine/draw/Text.h"
#include "engine/physics/Collider.h"
#include "level/LevelFixture.h"
#include "level/help/HelperManager.h"
#include "level/pieces/MyInputField.h"
#include "level/pieces/NumInput_Nine.h"
#include "level/pieces/OperateMove.h"
#include "level/pieces/OperateNum.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

class Pieces : public LevelFixture {
protected:
    // Buttons are looked up below a node named "pad", so a scene that uses this has to give its
    // pad that name.
    void Keys(std::initializer_list<const char*> names) {
        for (const char* name : names) Tap(std::string("pad/") + name);
    }
    void Hear(Signal<const std::string&>& signal) {
        signal.Connect(&*engine, [this](const std::string& text) { heard.push_back(text); });
    }

    std::vector<std::string> heard;
};

TEST_F(Pieces, AColliderLiesInsideItsPieceAndMeetsTheBorders) {
    Play(R"({"name": "plank", "size": [300, 60], "OperateCell": true, "BoxCollider": {}},
            {"name": "pole", "at": [0, 400], "size": [60, 300], "OperateCell": {}, "BoxCollider": {}})");
    // The long side loses 100, from 300 to 200. The same cut would leave the short side of 60
    // below zero, and it ends at 10 instead. The pole shows that this doesn't depend on the axis.
    EXPECT_EQ(Find("plank")->Get<BoxCollider>()->BoxSize(), (Vec2{200, 10}));
    EXPECT_EQ(Find("pole")->Get<BoxCollider>()->BoxSize(), (Vec2{10, 200}));

    const Ref<OperateCell> plank = Find("plank")->Get<OperateCell>();
    Hear(plank->ColliderEnterAction);
    Hear(plank->ColliderExitAction);
    const float y = plank->Position().y;
    // The collider reaches 100 to each side of the centre. At 110 its left edge is at 10 and
    // touches nothing; at 80 it is at -20, past the border.
    engine->Drag(plank->Position(), {110, y});
    EXPECT_THAT(heard, ElementsAre());
    engine->Drag(plank->Position(), {80, y});
    engine->Drag(plank->Position(), {1000, y});
    // Entering and leaving are heard in one list: the first "Left" is the entry, the second is the
    // exit on the way to the right border.
    EXPECT_THAT(heard, ElementsAre("Left", "Left", "Right"));
}

TEST_F(Pieces, TheCounterStopsAtZeroAndClearsToItsStart) {
    Play(R"({"name": "pad", "use": "Level/Counter"})");
    const Ref<OperateNum> counter = Find("pad")->Get<OperateNum>();
    std::vector<int> answers;
    counter->OkCallBack.Connect(&*engine, [&](int answer) { answers.push_back(answer); });
    // The first minus finds 0 and changes nothing, so two plusses give 2 and not 1.
    Keys({"minus", "plus", "plus", "ok"});
    counter->ClearNum(5);
    // From 5 the minus gives 4. Clear then goes back to the 5 passed to ClearNum, not to 0.
    Keys({"minus", "ok", "clear", "ok"});
    EXPECT_THAT(answers, ElementsAre(2, 4, 5));
    EXPECT_EQ(Find("pad/value")->Get<Text>()->GetText(), "5");
}

TEST_F(Pieces, TheDigitPadTypesATextNotANumber) {
    Play(R"({"name": "pad", "use": "Level/DigitPad"})");
    Hear(Find("pad")->Get<NumInput_Nine>()->OkCallBack);
    // An untouched pad hands in "0", yet that zero is no part of the typing: 0 and 7 give "07",
    // neither "007" nor "7".
    Keys({"ok", "0", "7", "ok", "clear", "3", "ok"});
    EXPECT_THAT(heard, ElementsAre("0", "07", "3"));
}

TEST_F(Pieces, TheTextFieldHandsInWhatWasTyped) {
    Play(R"({"name": "pad", "use": "Level/TextField"})");
    Hear(Find("pad")->Get<MyInputField>()->SubAction);
    // The tap puts the field in focus, without which the typed text would have nowhere to go.
    Tap("pad");
    Input::I().Type(" Egg");
    Input::I().Press(Key::Enter);
    // Enter is noticed in the next step. It and the ok button each hand in the text once, with its
    // leading space intact.
    Step();
    Keys({"ok"});
    EXPECT_THAT(heard, ElementsAre(" Egg", " Egg"));
}

TEST_F(Pieces, TheDirectionPadRepeatsWhileAFingerOrAKeyHoldsIt) {
    Play(R"({"name": "pad", "use": "Level/DirectionPad"})");
    const Ref<OperateMove> pad = Find("pad")->Get<OperateMove>();
    std::string steps;
    pad->LeftCallBack.Connect(&*engine, [&] { steps += '<'; });
    pad->UpCallBack.Connect(&*engine, [&] { steps += '^'; });
    pad->PointUpBack.Connect(&*engine, [&] { steps += '.'; });

    // Pressing and two steps give three calls, and lifting the finger gives the dot.
    engine->Down(Find("pad/left")->Position());
    Step(2);
    engine->Up();
    Input::I().SetHeld(Key::Up, true);
    Step(2);
    // The key is still held when the panel opens, but the next step must report a release and no
    // further "^".
    Panels().ShowPanel("SkipPanel");
    Step();
    EXPECT_EQ(steps, "<<<.^^.");
}

TEST_F(Pieces, RandomPicturesUseTheWholeSetBeforeRepeating) {
    std::map<std::string, int> uses;
    // Five pictures drawn 11 times make two full rounds and one extra, hence four counts of 2 and
    // one of 3. Plain random picks would seldom be this even.
    for (const Sprite& sprite : HelperManager::I().GetRandomSprites(11, SpriteSet::NumberKey)) {
        ++uses[sprite.Address()];
    }
    std::multiset<int> counts;
    for (const auto& [address, count] : uses) counts.insert(count);
    EXPECT_THAT(counts, ElementsAre(2, 2, 2, 2, 3));
}

}  // namespace
}  // namespace tricklet
