#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

/// Levels that find a piece's home by the index in its name, given a piece that is named otherwise.
class IndexedPieces : public TestGame {
protected:
    /// Level `level` as it is, but with the piece that its field calls "1" named "one".
    void PlayWithMisnamedPiece(const std::string& level) {
        const std::string folder = LevelManager::FolderOf(LevelType::normal, level);
        engine->AddContent(
            LevelManager::FolderOf(LevelType::normal, "misnamed") + "misnamed.prefab",
            R"({"use": ")" + folder + level + R"(.prefab", "set": {"1": {"name": "one", "id": "1"}}})");
        Boot();
        Step(2);
        LevelManager::I().UpdateLevelList({.norSort = {"misnamed"}});
        LevelManager::I().ShowLevel(1);
        Wait(1);
        ASSERT_TRUE(LevelManager::I().CurrentLevelBase());
    }
    static Ref<Node> Piece(std::string_view name) {
        return LevelManager::I().CurrentLevelBase()->GetNode().Find(name);
    }
};

TEST_F(IndexedPieces, APieceNamedByNoIndexIsReportedAndStillGoesHome) {
    for (const std::string level : {"103", "104"}) {
        SCOPED_TRACE(level);
        Restart();
        PlayWithMisnamedPiece(level);
        EXPECT_THAT(engine->TakeErrors(), testing::Contains(testing::HasSubstr("\"one\"")));

        const Ref<Node> piece = Piece("one");
        ASSERT_TRUE(piece);
        const Vec2 home = piece->Position();
        // Let go where there is no slot.
        engine->Drag(home, home + Vec2{-60, -700}, 20);
        Wait(1);
        EXPECT_LT(Distance(piece->Position(), home), 1);
    }
}

}  // namespace
}  // namespace tricklet
