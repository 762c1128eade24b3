/*
 * Tests the widgets as a player meets them: each is built from text, then tapped, dragged or typed
 * into through the engine, and its values, geometry or callbacks are read. A node built without a
 * position sits in the middle of the screen, which is where kMiddle aims. The input field tests
 * share a fixture whose device records whether text entry is on. There a field takes keystrokes
 * only after a tap has chosen it, and Enter ends that.
 */
#include "engine/draw/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

constexpr Vec2 kMiddle{540, 960};

TEST(Toggle, FlipsAloneButKeepsOneOnInAGroup) {
    TestEngine engine;
    const Ref<Node> root = engine.Build(R"({"children": [
        {"name": "box", "at": [0, 300], "Toggle": "mark", "children": [{"name": "mark"}]},
        {"ToggleGroup": {}, "children": [
            {"name": "a", "at": [-200, 0], "Toggle": {"on": true}}, {"name": "b", "Toggle": {}}]}]})");
    std::string log;
    // Connected after the build, so the starting state of a is not in the log.
    for (const Ref<Toggle>& toggle : root->GetAllBelow<Toggle>()) {
        toggle->onValueChanged.Connect(&engine,
                                       [&, toggle](bool on) { log += toggle->Name() + (on ? "+ " : "- "); });
    }
    EXPECT_FALSE(root->Find("mark")->IsActive());
    // The box goes on. The toggle a is on already and stays so, b turns a off before it goes on
    // itself, and the second tap on b changes nothing.
    for (const char* name : {"box", "a", "b", "b"}) engine.Tap(root->Find(name)->Position());
    EXPECT_TRUE(root->Find("mark")->IsActive());
    engine.Tap(root->Find("box")->Position());
    EXPECT_EQ(log, "box+ a- b+ box- ");
}

TEST(Slider, IsAGaugeUntilItIsMadeInteractable) {
    TestEngine engine;
    const Ref<Node> node = engine.Build(R"({"size": [40, 400],
        "Slider": {"fill": "bar", "handle": "knob", "from": "top", "max": 10, "value": 2, "wholeNumbers": true},
        "children": [{"name": "bar", "stretch": true}, {"name": "knob"}]})");
    const Ref<Slider> slider = node->Get<Slider>();
    engine.Tap(kMiddle);
    // The slider spans y from 760 to 1160 and fills downwards. A value of 2 out of 10 covers 80,
    // which ends at 1080. Had the tap counted, the bar would reach down to 960.
    EXPECT_NEAR(node->Find("bar")->WorldBounds().min.y, 1080, 0.01f);

    slider->SetInteractable(true);
    // The finger ends at y 870, which is 290 of 400 below the top. That makes 7.25 and rounds to
    // 7, so the knob rests at 1160 - 280 = 880. The drag goes on although the finger has left the
    // slider sideways.
    engine.Drag(kMiddle, kMiddle + Vec2{300, -90});
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_NEAR(node->Find("knob")->Position().y, 880, 0.01f);
    // Beyond the maximum of 10, so the value is held there and the bar fills the slider.
    slider->SetValue(99);
    EXPECT_EQ(node->Find("bar")->Size(), node->Size());
}

TEST(Dropdown, OpensOnScreenAndClosesOnAChoiceOrATapOutside) {
    TestEngine engine;
    // The node's middle is only 110 above the bottom of the screen, and its list is set to hang
    // below it, so the list has to be kept on the screen. The label "." is the node's own Text.
    const Ref<Node> node = engine.Build(R"({"at": [0, -850], "Text": "", "Dropdown": {
        "options": ["red", "green", "blue"], "label": ".",
        "list": {"anchor": "bottom", "pivot": "top", "VerticalLayout": {}, "SizeFitter": "both"},
        "row": {"Button": {}, "Text": ""}}})");
    const Ref<Dropdown> dropdown = node->Get<Dropdown>();
    std::vector<int> chosen;
    dropdown->onValueChanged.Connect(&engine, [&](int index) { chosen.push_back(index); });

    engine.Tap(node->Position());
    // Lands on the last row, "blue", whose index is 2.
    engine.Tap({540, 50});
    EXPECT_EQ(node->Get<Text>()->GetText(), "blue");
    engine.Tap(node->Position());
    EXPECT_TRUE(dropdown->IsOpen());
    engine.Tap(kMiddle);
    EXPECT_FALSE(dropdown->IsOpen());
    // The tap outside closed the list without reporting a choice.
    EXPECT_EQ(chosen, std::vector{2});

    engine.Tap(node->Position());
    // The list is open at this moment, and it has to go along with its owner.
    node->Destroy();
    engine.Step(2);
    EXPECT_EQ(Scene::I().Canvas().ChildCount(), 0) << "no overlay is left to block the screen";
}

struct KeyboardDevice : Device {
    void SetTextEntry(bool on) override { typing = on; }
    bool typing = false;
};

class InputFieldTest : public testing::Test {
protected:
    // The fields are pasted inside the InputField object after its placeholder, so they must start
    // with a comma.
    Ref<InputField> Make(const std::string& fields = "") {
        return engine
            .Build(R"({"size": [600, 100], "InputField": {"label": "label", "placeholder": "hint")" + fields +
                   R"(}, "children": [{"name": "hint", "Text": "Answer"},
                            {"name": "label", "stretch": true, "Text": {"align": "left", "wrap": false}}]})")
            ->Get<InputField>();
    }
    // Hands over the strokes in their order and only then takes a step, so the field gets the
    // whole burst in one frame.
    void Type(std::initializer_list<Input::Keystroke> strokes) {
        for (const Input::Keystroke& stroke : strokes) {
            const Key* key = std::get_if<Key>(&stroke);
            key ? Input::I().Press(*key) : Input::I().Type(std::get<std::string>(stroke));
        }
        engine.Step();
    }

    // Declared before the engine, which is given its address and so must be destroyed first.
    KeyboardDevice device;
    TestEngine engine{{.device = &device}};
};

TEST_F(InputFieldTest, EditsWholeCharactersAndSubmitsOnEnter) {
    const Ref<InputField> field = Make();
    std::vector<std::string> submitted;
    field->onSubmit.Connect(&engine, [&](const std::string& text) { submitted.push_back(text); });
    Type({"ignored"});
    EXPECT_TRUE(field->Placeholder()->IsRunning());

    engine.Tap(kMiddle);
    // Left and Backspace remove 猫 as one character, though it has three bytes. Of the next text
    // "<i>" goes in, while the line break and the cut-off character are dropped. At Home,
    // Backspace has nothing to remove and Delete takes the a, and at the end Delete does nothing.
    // That leaves "ñ<i>b", with the tag shown as plain text.
    Type({"añ猫b", Key::Left, Key::Backspace, "<i>\n\xE7\x8C", Key::Home, Key::Backspace, Key::Delete,
          Key::End, Key::Delete});
    EXPECT_EQ(field->Label()->PlainText(), "ñ<i>b");
    EXPECT_FALSE(field->Placeholder()->IsRunning());
    // The field starts at x 240 and the tap is at 242, so the caret goes before the first
    // character. Enter then ends the typing, so "late" is not taken.
    engine.Tap(kMiddle - Vec2{298, 0});
    Type({"!", Key::Enter, "late"});
    EXPECT_EQ(submitted, std::vector<std::string>{"!ñ<i>b"});
    EXPECT_EQ(field->GetText(), "!ñ<i>b");
}

TEST_F(InputFieldTest, FiltersLimitsAndMasks) {
    const Ref<InputField> field = Make(R"(, "limit": 3, "digitsOnly": true, "password": true)");
    engine.Tap(kMiddle);
    // The letter and the Arabic digit are dropped, which leaves "12". The limit of 3 then lets in
    // only the first digit of "345".
    Type({"1a٢2", "345"});
    EXPECT_EQ(field->GetText(), "123");
    // Only the label is masked. GetText on the field still gives the real digits.
    EXPECT_EQ(field->Label()->GetText(), "•••");
}

TEST_F(InputFieldTest, LongTextScrollsWithTheCaret) {
    const Ref<InputField> field = Make();
    engine.Tap(kMiddle);
    Type({"first " + std::string(80, 'm') + " last"});
    // The label is given just the part of the text around the caret that fits, so it does not
    // overflow although the whole text would.
    EXPECT_TRUE(field->Label()->GetText().ends_with("mmm last"));
    EXPECT_FALSE(field->Label()->Overflows());
    Type({Key::Home});
    EXPECT_TRUE(field->Label()->GetText().starts_with("first mmm"));
    EXPECT_FALSE(field->Label()->Overflows());
}

TEST_F(InputFieldTest, AlwaysGivesTheKeyboardBack) {
    // Different ways for a field to lose the keyboard: two keys, a tap elsewhere, switching the
    // component off and destroying its node.
    const std::function<void(Ref<InputField>)> ways[] = {
        [&](auto) { Type({Key::Enter}); },
        [&](auto) { Type({Key::Back}); },
        [&](auto) {
            engine.Tap({10, 10});
        },
        [](auto field) { field->SetActive(false); },
        [](auto field) { field->GetNode().Destroy(); },
    };
    for (const auto& leave : ways) {
        // A fresh field for each way, since some of them leave the field unusable.
        const Ref<InputField> field = Make();
        engine.Tap(kMiddle);
        EXPECT_TRUE(device.typing);
        leave(field);
        engine.Step();
        // The distance from the start of the array tells which way failed.
        EXPECT_FALSE(device.typing) << &leave - ways;
    }
}

}  // namespace
}  // namespace tricklet
