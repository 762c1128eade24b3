/*
 * Drives the mole of level 113 through a whole round on a template with two holes and expects its
 * place to alternate. The script runs in a Session made for it, and whatever is thrown becomes the
 * text that the test compares with an empty string, so a failure shows the step that went wrong.
 */
#include <gmock/gmock.h>

#include "drive/script/Player.h"
#include "platform/draw/Graphics.h"
#include "support/TestEngine.h"

namespace tricklet::Drive {
namespace {

/// The mole of level 113 on a template of the test's own, with no more than two hills, in no play order.
class MoleHills : public testing::Test {
protected:
    void Add(const std::string& name, std::string_view prefab) {
        // `open normal/moles` looks for a folder and a file of the same name under Normal, so the
        // name goes into the path twice.
        content.Write(fmt::format("Assets/LevelRes/Normal/{0}/{0}.prefab", name), prefab);
    }
    /// Why the steps fail, their first line being line 1; empty when they pass.
    std::string Failure(const std::string& steps) {
        try {
            Session session(graphics, {.extraRoots = {content.Path()}});
            Player(session, Script::Parse(steps, "test")).Play();
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    TempFolder content;
    Graphics graphics;
};

TEST_F(MoleHills, WithTwoTheMoleGoesToAndFroBetweenThem) {
    Add("moles", R"({
        "use": "Level/Frame",
        "Level_113": {"result": "mole", "resultHammer": "mallet", "holes": ["left", "right"], "cellTrans": ["mallet"],
                      "air": "air", "targetImg": "stars", "sprites": ["UI/circle.svg", "UI/sparkle.svg"]},
        "set": {"content": {"children": [
            {"name": "left", "use": "Level/cells/Hole", "at": [-250, -400]},
            {"name": "right", "use": "Level/cells/Hole", "at": [250, -400]},
            {"name": "mole", "size": 200, "OperateCell": true},
            {"name": "air", "stretch": true},
            {"name": "mallet", "at": [0, 300], "size": 200, "OperateCell": true},
            {"name": "stars", "size": 100, "Image": "UI/circle.svg"}
        ]}}
    })");
    // Each drag first waits until the mole can be reached again. It must start at 1; a blow sends
    // it to 0, a drag of 400 away from its hole to 1, and a second blow to 0 again. Each change
    // has one second to happen, or the script fails there.
    EXPECT_EQ(Failure(R"(open normal/moles
                         until reachable $result
                         expect $randomIndex == 1
                         drag $resultHammer $result
                         until $randomIndex == 0 within 1
                         until reachable $result
                         drag $result $result+0,400
                         until $randomIndex == 1 within 1
                         until reachable $result
                         drag $resultHammer $result
                         until $randomIndex == 0 within 1
                         until reachable $result
                         drag $result $resultHammer
                         expect tick)"),
              "");
}

}  // namespace
}  // namespace tricklet::Drive
