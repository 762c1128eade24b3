/*
 * Plays Level_113 and Level_121 on small templates written to a temporary folder, one with only
 * two holes and one with a wrongly named piece. Add puts a template where `open` finds it, and
 * Failure plays a script in a Session of its own and returns the error text, which is empty when
 * all went well.
 */
#include <gmock/gmock.h>

#include "drive/check/Checks.h"
#include "drive/script/Player.h"
#include "platform/draw/Graphics.h"
#include "support/TestEngine.h"

namespace tricklet::Drive {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Real level classes on small templates of the test's own, which are in no play order.
class LevelFaults : public testing::Test {
protected:
    void Add(const std::string& name, std::string_view prefab) {
        // The name makes both the folder and the file: "moles" goes to Normal/moles/moles.prefab.
        // Only the path passes through fmt, so the braces of the template need no doubling.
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

TEST_F(LevelFaults, AMoleWithTwoHillsGoesToAndFroBetweenThem) {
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
    // With two holes the next one can only be the other, so the index must go 1, 0, 1, 0, whether
    // the mole was hit with the mallet or dragged away. The last drag, of the mole onto the
    // mallet, must bring the tick.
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

TEST_F(LevelFaults, APieceThatIsNotNamedForItsPlaceIsAFaultThatCheckReports) {
    // The names "0" and "7" stand for places, while the ids tie the cells to the fields. Two cells
    // in cellTrans leave 0 and 1 as places, so 7 is out of range.
    Add("drops", R"({
        "use": "Level/Frame",
        "Level_121": {"result1Cell": "piece", "result2Cell": "goal", "anchor": "goal", "cellTrans": ["piece", "stray"]},
        "set": {"content": {"children": [
            {"name": "goal", "at": [0, 300], "size": 200, "OperateCell": {}},
            {"name": "0", "id": "piece", "at": [-250, -300], "size": 200, "OperateCell": true},
            {"name": "7", "id": "stray", "at": [250, -300], "size": 200, "OperateCell": true}
        ]}}
    })");
    // The solution never moves the stray piece, yet the check must still find its name at fault.
    content.Write("Assets/LevelRes/Normal/drops/solution.play", "drag $result1Cell $result2Cell");
    {
        // The block ends this session before Failure makes another on the same graphics.
        Session session(graphics, {.extraRoots = {content.Path()}});
        session.Launch();
        Problems problems;
        problems.Try("", [&] { Checks::Playable(session, Level::Parse("normal/drops"), problems); });
        EXPECT_THAT(problems.All(), Contains(HasSubstr("must be a number from 0 to 1")));
    }
    // Dropping it is no crash either: the cross, and play goes on.
    EXPECT_EQ(Failure("allow-errors\nopen normal/drops\ndrag @7 @7+0,300\nexpect cross\nsolve\nexpect tick"),
              "");
}

}  // namespace
}  // namespace tricklet::Drive
