#include "engine/assets/Download.h"
#include "engine/draw/Capture.h"
#include "framework/ads/NativeAdManager.h"
#include "host/HostMachine.h"
#include "platform/draw/Graphics.h"
#include "support/TestEngine.h"

namespace tricklet::Kestrel {
namespace {

struct Card : INativeAdOption {
    void InitDisplay(const Sprite& icon) override { shown = icon ? adData.name : "no icon"; }
    std::string shown;
};

/// Serves one small picture at every address but "https://ads.test/broken".
struct Web : Downloader {
    void Get(std::string url, std::function<void(Result)> done) override {
        ++requests;
        done(url.ends_with("broken") ? Result{.error = "404"} : Result{.body = picture});
    }
    std::string picture;
    int requests = 0;
};

class NativeAdsTest : public testing::Test {
protected:
    NativeAdsTest() {
        machine.Override(R"({"adCards": [
            {"position": 7, "name": "B", "pkg": "b", "image": "https://ads.test/b"},
            {"position": 2, "name": "A", "pkg": "a", "image": "https://ads.test/a"},
            {"position": 12, "name": "C", "pkg": "c", "image": "https://ads.test/broken"}]})");
        Capture::SavePng(Bitmap(4, 4), folder.Path() / "icon.png");
        std::ifstream file(folder.Path() / "icon.png", std::ios::binary);
        web.picture.assign(std::istreambuf_iterator<char>(file), {});
    }

    std::shared_ptr<Card> Fill(const NativeAdData& ad) {
        auto card = std::make_shared<Card>();
        card->adData = ad;
        ads.SetSprite(card);
        return card;
    }

    TempFolder folder;
    Web web;
    Graphics graphics;
    Host::Machine machine{{}};
    TestEngine game{graphics.Equip({.downloader = &web})};
    NativeAdManager& ads = NativeAdManager::I();
};

TEST_F(NativeAdsTest, EachIconIsDownloadedOnceForAllItsCards) {
    const auto list = ads.GetAdDatas(20);
    ASSERT_EQ(list.size(), 3);
    const auto first = Fill(list[0]), second = Fill(list[0]), broken = Fill(list[2]);
    Fill(list[0]);  // gone before its icon comes
    EXPECT_EQ(first->shown, "");
    game.Step(2);
    EXPECT_EQ(first->shown, "A");
    EXPECT_EQ(second->shown, "A");
    EXPECT_EQ(broken->shown, "");

    EXPECT_EQ(Fill(list[0])->shown, "A");
    Fill(list[2]);
    EXPECT_EQ(web.requests, 2);
}

TEST_F(NativeAdsTest, ATappedCardTakesTheNextAdEvenIfAnotherCardAskedForItsIconFirst) {
    const auto list = ads.GetAdDatas(20);
    const auto tapped = Fill(list[1]);
    game.Step(2);
    const auto other = Fill(list[0]);
    ads.NativeAdClick(tapped);
    game.Step(2);
    EXPECT_EQ(tapped->shown, "A");
    EXPECT_EQ(tapped->adData.pkg, "a");
}

}  // namespace
}  // namespace tricklet::Kestrel
