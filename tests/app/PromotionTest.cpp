/*
 * Runs promotion cards and list cells against a downloader that answers only on command, so a test
 * can let a picture arrive after its card has moved on to another app. Init on a card or cell asks
 * for the picture, AnswerOldest completes the earliest request, and a Step follows before the
 * result is checked. Further checks cover the shortened description and what a tap opens.
 */
#include "app/services/promotion/AdOption.h"
#include "app/services/promotion/NativeAdOption.h"
#include "engine/assets/Download.h"
#include "sdk/bridge/NativeKey.h"
#include "support/Hex.h"
#include "support/HostedEngine.h"

namespace tricklet {
namespace {

namespace NativeKey = HostSDK::NativeKey;
using testing::ElementsAre;

/// Answers every address with the same tiny picture, when told to.
struct SlowWeb : Downloader {
    // Keeps the request open, which lets a test call Init again while the first picture is still
    // on its way.
    void Get(std::string url, std::function<void(Result)> done) override {
        asked.push_back(std::move(url));
        waiting.push_back(std::move(done));
    }
    // Needs at least one waiting request, as front() on an empty deque is undefined.
    void AnswerOldest() {
        const HostSDK::Bytes png = HostSDK::Hex(
            "89504E470D0A1A0A0000000D49484452000000020000000108020000007B40E8DD"
            "0000000F49444154789C63F8BF418F61D95B000C62037184A9CA070000000049454E44AE426082");
        // Called before it is removed. Should the callback ask for another picture, push_back on a
        // deque leaves the reference to the running one valid.
        waiting.front()({.body = std::string(png.begin(), png.end())});
        waiting.pop_front();
    }

    // Addresses stay here after their answer, so a repeated download would show up as an extra
    // entry.
    std::vector<std::string> asked;
    std::deque<std::function<void(Result)>> waiting;
};

class Promotion : public HostedEngine {
protected:
    // The web member is already constructed when this body runs, although it is declared last.
    Promotion() { Launch({.downloader = &web}); }

    template <class Card>
    static Ref<Card> Make(std::string_view address) {
        return Template::Load(address).Instantiate<Card>(&Scene::I().Canvas());
    }
    // Icon and banner share one address built from the name, so an app accounts for a single
    // download.
    static AdData App(const std::string& name, const std::string& description = "Short") {
        const std::string picture = "https://example.org/" + name;
        return AdData::For(
            {.title = name, .img = picture, .sdesc = description, .pck = name, .banner = picture}, 0, 1080,
            LanEnum::en);
    }
    static bool HasBanner(Ref<Node> card) { return card->Find("banner")->IsActive(); }

    SlowWeb web;
};

TEST_F(Promotion, APictureIsFetchedOnceAndNeverLandsOnAnotherAppsCard) {
    const auto card = Make<AdOption>("Promotion/AdOption");
    card->Init(App("old"));
    // Two requests are now open. The first answer belongs to "old" and must leave the banner
    // hidden; the second belongs to "new" and shows it.
    card->Init(App("new"));
    web.AnswerOldest();
    Step();
    EXPECT_FALSE(HasBanner(card));
    web.AnswerOldest();
    Step();
    EXPECT_TRUE(HasBanner(card));

    const auto second = Make<AdOption>("Promotion/AdOption");
    second->Init(App("new"));
    // No answer and no Step came in between, so the picture must come from the earlier download.
    EXPECT_TRUE(HasBanner(second));
    EXPECT_THAT(web.asked, ElementsAre("https://example.org/old", "https://example.org/new"));
}

TEST_F(Promotion, ACardCutsItsDescriptionAndOpensItsVideoOrStorePage) {
    const auto card = Make<AdOption>("Promotion/AdOption");
    std::string description;
    // The letter takes more than one byte in UTF-8, so a cut in the middle of a character would
    // break the expected ending.
    for (int i = 0; i < 80; ++i) description += "é";
    AdData app = App("pkg", description);
    card->Init(app);
    const Ref<Text> label = card->GetNode().Find("description")->Get<Text>();
    EXPECT_THAT(label->GetText(), testing::EndsWith("éé..."));
    EXPECT_LE(label->PreferredSize().x, app.textWidth);

    Step();
    engine->Tap(card->Position());
    EXPECT_TRUE(machine->HasReceived(NativeKey::kOpenStorePage, "pkg"));
    // With a video address the same tap opens that instead. The list of opened addresses holds
    // just this one, so the first tap added none.
    app.videoUrl = "https://example.org/video";
    card->Init(app);
    engine->Tap(card->Position());
    Step();
    EXPECT_THAT(phone.opened, ElementsAre(app.videoUrl));
}

TEST_F(Promotion, AListCellShowsOnlyItsPresentAppsIcon) {
    const auto cell = Make<NativeAdOption>("Promotion/NativeAdOption");
    const Ref<Image> icon = cell->GetNode().Find("icon")->Get<Image>();
    const Sprite placeholder = icon->GetSprite();
    // Holds both entries for the whole test, also after the cell has moved on to the second.
    std::vector<std::shared_ptr<OptionData>> entries;
    for (const std::string name : {"old", "new"}) {
        entries.push_back(std::make_shared<OptionData>());
        entries.back()->adData = {.pkg = name, .image = "https://example.org/" + name};
        cell->Init(entries.back());
    }
    web.AnswerOldest();
    Step();
    EXPECT_TRUE(icon->GetSprite() == placeholder);
    web.AnswerOldest();
    Step();
    EXPECT_FALSE(icon->GetSprite() == placeholder);
}

}  // namespace
}  // namespace tricklet
