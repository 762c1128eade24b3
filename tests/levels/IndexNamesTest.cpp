/*
 * Checks, on five nodes built from JSON, that a name counts as an index only if it is a plain
 * number below the given count, and that the check over the whole list reports wrong names.
 */
#include "levels/kit/IndexNames.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

TEST(IndexNames, AMisnamedPieceIsAContentErrorAndNoPlace) {
    TestEngine engine;
    const Ref<Node> root = TestEngine::Build(R"({"children": [
        {"name": "0"}, {"name": "cat"}, {"name": "2"}, {"name": "-1"}, {"name": "5"}
    ]})");
    std::vector<Ref<Node>> pieces;
    for (const auto& child : root->ChildList()) pieces.emplace_back(child.get());

    RequireIndexNames(pieces, "pieces");
    const std::vector<std::string> errors = engine.TakeErrors();
    // Three are wrong: "cat", "-1" and "5", since five pieces end at index 4.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"cat\" is entry 1 of pieces"), std::string::npos) << errors[0];

    const std::size_t count = pieces.size();
    EXPECT_EQ(IndexInName(*pieces[0], count), 0u);
    EXPECT_EQ(IndexInName(*pieces[2], count), 2u);
    EXPECT_EQ(IndexInName(*pieces[1], count), std::nullopt);
    EXPECT_EQ(IndexInName(*pieces[3], count), std::nullopt);
    EXPECT_EQ(IndexInName(*pieces[4], count), std::nullopt);
    EXPECT_EQ(IndexInName(*pieces[4], 6), 5u);
}

}  // namespace
}  // namespace tricklet
