/*
 * Feeds Checks::CaseFileProblems a layout text and a text of translations, and expects an empty
 * list for the sound pair and one matching problem for each pair with a fault. Layout and Texts
 * make the sound pair, and their arguments spoil one thing at a time.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/check/Checks.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Texts for two doubts in every language, but for what a case leaves out.
std::string Texts(std::string_view leftOut = "") {
    nlohmann::json texts;
    for (const Modes::Lang& lang : Modes::Lang::kAll) {
        const std::string code(lang.code);
        texts["title"][code] = "Cake";
        texts["storyDsc"][code] = "Gone.";
        texts["doubts"][code] = {"Where?", "Who?"};
        texts["turly"][code] = {"Here.", "Milo."};
        // The language left out still gets its entry, with one tip for two doubts, so it is the
        // count that is at fault.
        texts["tips"][code] = code == leftOut ? nlohmann::json{"Look."} : nlohmann::json{"Look.", "Face."};
    }
    return texts.dump();
}

std::string Layout(std::string_view parts, std::string_view decrypt = R"({"1": ["plate"], "2": ["milo"]})") {
    // Doubled braces come out of fmt as single ones. What `parts` holds goes straight after the
    // second part, so it must bring its own leading comma.
    return fmt::format(R"({{"version": 2, "part": [
        {{"name": "p", "nodeName": "plate", "dx": 10, "dy": 20, "width": 120, "height": 90}},
        {{"name": "p", "nodeName": "milo", "dx": 700, "dy": 600, "width": 180, "height": 400}}{}],
        "decrypt": {}}})",
                       parts, decrypt);
}

TEST(CaseCheck, FindsEveryFaultOfACasesFiles) {
    constexpr Vec2 kPicture{900, 1060};
    EXPECT_THAT(Checks::CaseFileProblems(Layout(""), Texts(), kPicture), ElementsAre());
    // Each entry pairs a layout and texts, in that order, with words from the one problem
    // expected. The door starts at 850 and is 100 wide, so it ends at 950 on a picture 900 wide.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{Layout(""), Texts("ms")}, "needs 2 \"tips\" in ms"},
        {{Layout("", R"({"1": ["plate"]})"), Texts()}, "doubt 2 has no node"},
        {{Layout("", R"({"1": ["plate"], "2": ["mila"]})"), Texts()}, "\"mila\", which no part has"},
        {{Layout(R"(, {"name": "p", "nodeName": "crumb", "dx": 5, "dy": 5, "width": 60, "height": 100})",
                 R"({"1": ["crumb"], "2": ["milo"]})"),
          Texts()},
         "\"crumb\" is 60 by 100"},
        {{Layout(R"(, {"name": "p", "nodeName": "door", "dx": 850, "dy": 5, "width": 100, "height": 100})",
                 R"({"1": ["plate", "door"], "2": ["milo"]})"),
          Texts()},
         "\"door\" does not lie wholly on the picture"},
        {{R"({"part": 3})", Texts()}, "config.json"},
        {{Layout(""), "{\"doubts\": "}, "dsc.json"},
    };
    for (const auto& [files, fault] : cases) {
        EXPECT_THAT(Checks::CaseFileProblems(files[0], files[1], kPicture), ElementsAre(HasSubstr(fault)))
            << fault;
    }
}

}  // namespace
}  // namespace tricklet::Drive
