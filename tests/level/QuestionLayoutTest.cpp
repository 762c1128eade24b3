/*
 * Checks how a question's text and the movable words and pieces in it are laid out, with real
 * fonts and in several scripts. Each test builds a frame, hands it a question through Ask, and
 * then measures node positions or compares pixels of captured text. Bars in a question mark the
 * words that become pieces of their own. The language is shared by the whole game, so it has to be
 * chosen before Ask lays anything out.
 */
#include "app/text/LanguageManager.h"
#include "engine/draw/Capture.h"
#include "engine/draw/Text.h"
#include "level/question/LevelLanguageBase.h"
#include "level/question/LooseWords.h"
#include "platform/draw/Graphics.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

/// The game with real fonts, and a frame that is laid out as a level's would be.
class QuestionLayoutTest : public TestGame {
protected:
    // The engine from the base class is replaced by one equipped with real drawing, and the game
    // is then booted on that one.
    QuestionLayoutTest() {
        engine.reset();
        engine.emplace(graphics.Equip({.dataFolder = folder.Path(), .device = &phone, .audio = &speaker}));
        Boot();
        Wait(1);
    }
    // Members of this class are destroyed before those of the base, so without this the engine
    // would outlive the graphics it was set up with.
    ~QuestionLayoutTest() override { engine.reset(); }

    // Init takes in the question and UpdatePos then places the pieces, so positions mean something
    // only after both calls.
    static Ref<Node> Ask(std::string_view frame, std::string question) {
        const Ref<Node> root = TestEngine::Build(frame);
        LevelInfo guide;
        guide.question = std::move(question);
        root->Get<LevelLanguageBase>()->Init(guide);
        root->Get<LevelLanguageBase>()->UpdatePos();
        return root;
    }
    static Ref<Text> Sentence(Ref<Node> root) { return root->Get<LevelLanguageBase>()->queText; }
    // The picture is cut to the sentence's own bounds, which makes shots from separately built
    // frames comparable pixel by pixel.
    static Bitmap Shoot(Ref<Node> root) {
        return Capture::Tree(Sentence(root)->GetNode(), Sentence(root)->GetNode().WorldBounds(), 1);
    }
    /// The pixels that differ by more than the rounding of an edge.
    static int Differences(const Bitmap& a, const Bitmap& b) {
        // The size of the first picture sets the range, so the second must be at least as large.
        // Only the lowest byte of each pixel is compared.
        int count = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x)
                count += std::abs(int(a.At(x, y) & 0xFF) - int(b.At(x, y) & 0xFF)) > 40;
        }
        return count;
    }

    static constexpr std::string_view kPlain = R"({"use": "Level/Frame"})",
                                      kOneWord = R"({"use": "Level/WordFrame"})",
                                      kTwoWords = R"({"use": "Level/TwoWordFrame"})";
    Graphics graphics;
};

TEST_F(QuestionLayoutTest, WordsLookLikeTheRestUntilTheyAreMoved) {
    // The cases mix long wrapped lines, text that runs from right to left, and scripts without
    // spaces between words.
    const std::pair<LanEnum, std::string> cases[] = {
        {LanEnum::en, "Put the |cat| on the |mat|"},
        {LanEnum::de, "Bring die |Sonne| zum Schneemann, bevor der |Nachmittag| vorüber ist"},
        {LanEnum::ar, "ضع ال|قطة| فوق السجادة الكبيرة ثم أغلق |الباب| بهدوء"},
        {LanEnum::th, "วาง|แมว|ไว้บน|เสื่อ|ผืนนี้"},
        {LanEnum::cn, "把|猫|放到|垫子|上"},
    };
    for (const auto& [language, question] : cases) {
        SCOPED_TRACE(question);
        LanguageManager::I().ChangeCurLan(language);
        // The reference is the same sentence without bars in a frame without word pieces. Cutting
        // words out must not shift a single letter, so the difference has to be 0.
        const Bitmap plain = Shoot(Ask(kPlain, WithoutBars(question)));
        const Ref<Node> root = Ask(kTwoWords, question);
        EXPECT_EQ(Differences(Shoot(root), plain), 0);

        // What goes with a piece is what lay inside it.
        const Ref<Node> word = root->Find("word2");
        const Rect area = word->WorldBounds();
        // The area is remembered and shot before the word moves, because afterwards the node's
        // bounds lie elsewhere.
        const Bitmap before = Capture::Tree(Sentence(root)->GetNode(), area, 1);
        word->SetPosition({540, 100});
        // Counts the pixels that vanished from the whole sentence. The lower limit guards against
        // a piece that carries no letters with it.
        const int gone = Differences(Shoot(root), plain);
        EXPECT_GT(gone, 500);
        // The change inside the old area must match the change in the whole sentence to within a
        // tenth: for 2000 lost pixels, at most 200 may differ. More would mean that letters
        // outside the piece went along.
        EXPECT_NEAR(Differences(Capture::Tree(Sentence(root)->GetNode(), area, 1), before), gone,
                    gone / 10.0);
    }
}

TEST_F(QuestionLayoutTest, AWordThatWouldBeSplitStartsTheNextLine) {
    const std::string question = "Would you tap the |very small blue egg|?";
    // "Would you tap the " has 18 characters, so a second line starting beyond 18 proves that
    // plain wrapping would cut the phrase in two. Otherwise the checks below would show nothing.
    ASSERT_GT(Sentence(Ask(kPlain, WithoutBars(question)))->Lines().at(1).start, 18);

    const Ref<Node> root = Ask(kOneWord, question);
    // The break is put in front of the whole phrase, and the piece then begins at the left edge of
    // the text.
    EXPECT_EQ(Sentence(root)->PlainText(), "Would you tap the \nvery small blue egg?");
    EXPECT_NEAR(root->Find("word")->WorldBounds().min.x, Sentence(root)->GetNode().WorldBounds().min.x, 1);
}

TEST_F(QuestionLayoutTest, AQuestionWithoutBarsIsPlain) {
    const Ref<Node> root = Ask(kOneWord, "Tap the egg");
    EXPECT_EQ(Sentence(root)->GetText(), "Tap the egg");
    // With no word to carry, the piece is switched off, so no empty piece is left to grab.
    EXPECT_FALSE(root->Find("word")->IsActive());
}

TEST_F(QuestionLayoutTest, TheInkOfAWordIsItsLettersAlone) {
    constexpr std::string_view kInked =
        R"({"use": "Level/WordFrame", "set": {"word": {"children": [{"name": "ink"}]}}})";
    LanguageManager::I().ChangeCurLan(LanEnum::cn);
    // The two questions differ by one repeated letter of the same width, so the ink has to double
    // while the surroundings stay alike.
    const Ref<Node> one = Ask(kInked, "把|猫|放好"), two = Ask(kInked, "把|猫猫|放好");
    const Ref<Node> ink = one->Find("word/ink");
    // A fingertip is wider than one letter, and the ink is not.
    EXPECT_LT(ink->Size().x, one->Find("word")->Size().x);
    EXPECT_NEAR(two->Find("word/ink")->Size().x, 2 * ink->Size().x, 2);
    EXPECT_NEAR(ink->Position().x, one->Find("word")->Position().x, 0.5);
}

TEST_F(QuestionLayoutTest, PiecesFindTheirPlaceInEitherDirection) {
    constexpr std::string_view kFrame = R"({"use": "Level/Frame", "set": {"content": {"children": [
        {"name": "sun", "InQuestion": "gap"}, {"name": "dot", "size": 40, "InQuestion": "end"}]}}})";

    // The line is centred on 540, so it starts at 540 - half. The gap's middle is 105 further on:
    // half the quad is 40, which leaves about 65 for "A ", and the tolerance covers that estimate.
    const Ref<Node> english = Ask(kFrame, "A <quad size=80 /> for everyone");
    const Ref<Text> line = Sentence(english);
    const float half = line->PreferredWidth() / 2;
    EXPECT_NEAR(english->Find("sun")->Position().x, 540 - half + 105, 10);
    EXPECT_NEAR(english->Find("sun")->Position().y, line->Position().y, 1);
    // The dot is 40 wide, so its centre lies 20 beyond the end of the line and its edge just
    // touches the text.
    EXPECT_NEAR(english->Find("dot")->Position().x, 540 + half + 20, 1);

    // Read from the right, the early gap falls in the right half and the end of the line is on the
    // left, so the dot's offset changes sign.
    LanguageManager::I().ChangeCurLan(LanEnum::ar);
    const Ref<Node> arabic = Ask(kFrame, "أين <quad size=80 /> هذا الصباح");
    EXPECT_GT(arabic->Find("sun")->Position().x, 540);
    EXPECT_NEAR(arabic->Find("dot")->Position().x, 540 - Sentence(arabic)->PreferredWidth() / 2 - 20, 1);
}

TEST_F(QuestionLayoutTest, APlaceUnderAWordStaysWhenTheWordIsCarriedOff) {
    constexpr std::string_view kFrame = R"({"use": "Level/TwoWordFrame", "set": {"content": {"children": [
        {"name": "first", "InQuestion": {"place": "word", "index": 0}},
        {"name": "second", "InQuestion": {"place": "word", "index": 1}}]}}})";
    // Index 0 means the first marked word in reading order, whichever side of the line that is.
    // The last case also begins with a marked word.
    const std::pair<LanEnum, std::string> cases[] = {
        {LanEnum::en, "Give each of the |6| kids 2 of the |3| apples"},
        {LanEnum::ar, "أعطِ كل طفل من الأطفال الـ|6| تفاحتين من التفاحات الـ|3|"},
        {LanEnum::ja, "|6|人の子に|3|個のりんごを2個ずつあげて"},
    };
    for (const auto& [language, question] : cases) {
        SCOPED_TRACE(question);
        LanguageManager::I().ChangeCurLan(language);
        const Ref<Node> root = Ask(kFrame, question);
        for (const auto& [place, word] : {std::pair{"first", "word1"}, std::pair{"second", "word2"}}) {
            // A place must cover its word to within one unit in centre and width, so that
            // something dropped there lines up.
            const Rect under = root->Find(place)->WorldBounds(), piece = root->Find(word)->WorldBounds();
            EXPECT_NEAR(under.Centre().x, piece.Centre().x, 1) << place;
            EXPECT_NEAR(under.Centre().y, piece.Centre().y, 1) << place;
            EXPECT_NEAR(under.Size().x, piece.Size().x, 1) << place;
        }
        // Places are fixed when the question is laid out. One that followed its word would leave
        // no home to return to.
        const Vec2 home = root->Find("first")->Position();
        root->Find("word1")->SetPosition({540, 100});
        EXPECT_EQ(root->Find("first")->Position(), home);
    }
}

}  // namespace
}  // namespace tricklet
