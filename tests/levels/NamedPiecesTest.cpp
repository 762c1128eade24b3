/*
 * Breaks the name of one piece in each of five level templates, and checks that loading reports it
 * and that dragging the piece adds no further error. Each round edits the prefab text, registers
 * it before Boot, shows the level and then finds the piece under its broken name.
 */
#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using testing::HasSubstr;

/// Levels that read a piece's name as its place in a list.
class NamedPieces : public TestGame {
protected:
    struct Case {
        std::string level;
        /// A piece of the level's template, its name there, and the name that a broken template gives it.
        std::string id, name, brokenName;

        // Name and id are matched together because a name like "1" can occur more than once in a
        // template; with the id "blanket" the text points at that one piece.
        std::string Naming(const std::string& given) const {
            return fmt::format(R"("name": "{}", "id": "{}")", given, id);
        }
    };

    static Ref<Node> Piece(std::string_view name) {
        return LevelManager::I().CurrentLevelBase()->GetNode().Find(name);
    }
};

TEST_F(NamedPieces, ANameThatIsNoPlaceIsReportedAndPlayGoesOn) {
    // "22" is a number out of range, and "+1" has the value of an index but not its plain form.
    const std::vector<Case> cases = {
        {"154", "blanket", "1", "cover"}, {"155", "fire", "1", "campfire"}, {"158", "basketChick", "2", "22"},
        {"159_sp", "tailCat", "1", "+1"}, {"159", "crab", "1", "crab"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.level);
        const std::string address =
            LevelManager::FolderOf(LevelType::normal, broken.level) + broken.level + ".prefab";
        std::string scene = Content::Read(address);
        const std::string naming = broken.Naming(broken.name);
        const std::size_t at = scene.find(naming);
        ASSERT_NE(at, std::string::npos);
        scene.replace(at, naming.size(), broken.Naming(broken.brokenName));

        Restart();
        engine->AddContent(address, scene);
        Boot();
        Step(2);
        LevelManager::I().UpdateLevelList({.norSort = {broken.level}});
        LevelManager::I().ShowLevel(1);
        Wait(1);
        const std::vector<std::string> errors = engine->TakeErrors();
        ASSERT_THAT(errors, testing::Not(testing::IsEmpty()));
        // The number of errors is left open, but each has to quote the broken name, so an
        // unrelated fault still fails.
        for (const std::string& error : errors) EXPECT_THAT(error, HasSubstr(broken.brokenName));

        const Ref<Node> piece = Piece(broken.brokenName);
        ASSERT_TRUE(piece);
        const Vec2 from = piece->Position();
        engine->Drag(from, from + Vec2{0, 150});
        Wait(1);
        EXPECT_TRUE(LevelManager::I().CurrentLevelBase());
        EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace tricklet
