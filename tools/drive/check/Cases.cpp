/*
 * Judges a detective case by its two JSON files and the size of its picture. `CaseFiles` works out
 * a level's addresses, makes sure that the pictures are there and hands the file contents to
 * `CaseFileProblems`, which needs no level and returns its findings as strings. There both files
 * are parsed first, and nothing further is checked unless both parsed. `CheckLanguages` then
 * covers the texts, and the rest compares the doubts with the nodes and the nodes with the
 * picture.
 */
#include <set>

#include "drive/check/Checks.h"
#include "engine/assets/Content.h"
#include "engine/draw/Sprite.h"
#include "modes/detective/BuildConfig.h"
#include "modes/detective/CaseData.h"
#include "modes/template/module/ModeConfig.h"
#include "modes/template/module/PathConstant.h"
#include "modes/template/text/Lang.h"

namespace tricklet::Drive::Checks {
namespace {

/// Picture units, which the frame shows at about one screen unit each.
constexpr float kLeastSide = 88;

// The English doubts set the length that the three lists must have in every language of `kAll`.
// With 3 English doubts, a language with 2 tips, or with 3 of which one is "", gets one problem
// for its tips. Without English doubts there is no length to compare with, so it stops at that
// problem.
void CheckLanguages(const Detective::GameJsonData& texts, Problems& problems) {
    const auto english = texts.doubts.find("en");
    if (english == texts.doubts.end() || english->second.empty())
        return problems.Add("dsc.json has no doubts in en");
    const std::size_t count = english->second.size();
    for (const Modes::Lang& lang : Modes::Lang::kAll) {
        const std::string code(lang.code);
        // Points into `texts` instead of copying, and is null for a language that the map lacks,
        // so each use has to test for null first.
        const auto texts_of = [&](const auto& member) -> const auto* {
            const auto found = member.find(code);
            return found == member.end() ? nullptr : &found->second;
        };
        const auto* title = texts_of(texts.title);
        const auto* story = texts_of(texts.storyDsc);
        if (!title || title->empty() || !story || story->empty())
            problems.Add(fmt::format("dsc.json has no title or story in {}", code));
        for (auto [name, member] :
             {std::pair{"doubts", &texts.doubts}, {"turly", &texts.turly}, {"tips", &texts.tips}}) {
            const auto* list = texts_of(*member);
            if (!list || list->size() != count || std::ranges::count(*list, "")) {
                problems.Add(fmt::format("dsc.json needs {} \"{}\" in {}", count, name, code));
            }
        }
    }
}

}  // namespace

std::vector<std::string> CaseFileProblems(const std::string& config, const std::string& dsc, Vec2 picture) {
    Problems problems;
    std::optional<Detective::GameConfig> layout;
    std::optional<Detective::GameJsonData> texts;
    problems.Try("config.json", [&] { layout.emplace(config); });
    problems.Try("dsc.json", [&] { texts.emplace(dsc); });
    // A constructor that throws leaves its optional empty, and `Try` has by then noted why. Both
    // files are tried before this return, so faults in both show in one run.
    if (!layout || !texts) return problems.All();

    CheckLanguages(*texts, problems);
    // `CheckLanguages` also comes back here when "en" is missing, and `at` would then throw; a
    // count of 0 skips the loop instead.
    const std::size_t doubts = texts->doubts.contains("en") ? texts->doubts.at("en").size() : 0;
    for (std::size_t doubt = 1; doubt <= doubts; ++doubt) {
        // The keys of `decrypt` are numbers as text, counted from 1: three doubts need "1", "2"
        // and "3".
        const auto found = layout->decrypt.find(std::to_string(doubt));
        if (found == layout->decrypt.end() || found->second.empty())
            problems.Add(fmt::format("doubt {} has no node in \"decrypt\"", doubt));
    }
    // A set, so that a node named by several doubts, or by both maps, is judged once.
    std::set<std::string> named;
    for (const auto* nodes : {&layout->decrypt, &layout->tips}) {
        for (const auto& [doubt, names] : *nodes) named.insert(names.begin(), names.end());
    }
    const float scale = layout->scale;
    for (const std::string& name : named) {
        const auto part = std::ranges::find(layout->part, name, &Detective::GameObjInfo::nodeName);
        if (part == layout->part.end()) {
            problems.Add(fmt::format("a doubt names \"{}\", which no part has as its nodeName", name));
            continue;
        }
        // Only the size of a part is scaled here; `dx` and `dy` are taken as they are and compared
        // with the scaled picture. At scale 0.5 a part of 200 by 160 counts as 100 by 80, too
        // small by its height. On a picture 1000 wide, which then spans 500, it may start at 400
        // at most; touching the edge still counts as inside.
        const Vec2 size = Vec2{static_cast<float>(part->width), static_cast<float>(part->height)} * scale;
        if (std::min(size.x, size.y) < kLeastSide)
            problems.Add(fmt::format("\"{}\" is {} by {}: a clue is at least {} a side", name, size.x, size.y,
                                     kLeastSide));
        const bool inside = part->dx >= 0 && part->dy >= 0 && part->dx + size.x <= picture.x * scale &&
                            part->dy + size.y <= picture.y * scale;
        if (!inside) problems.Add(fmt::format("\"{}\" does not lie wholly on the picture", name));
    }
    return problems.All();
}

void CaseFiles(const Level& level, Problems& problems) {
    const Modes::PathConstant paths(Modes::DetectiveConfig().folder);
    // Throws for a name that does not start with a number, so the caller has to catch.
    const int resIndex = std::stoi(level.name);
    const std::string folder = paths.CaseFolder(resIndex) + "/";
    const std::string picture =
        folder + Detective::BuildConfig::GetGameResName(resIndex).value_or("") + ".svg";
    // The later checks need the picture's size, so a missing picture ends the work here, while a
    // missing card is only noted.
    if (!Content::Exists(picture)) return problems.Add(fmt::format("there is no picture {}", picture));
    const std::string card =
        paths.ListAtlas() + "/" + Detective::BuildConfig::GetHomeItemImgName(resIndex).value_or("") + ".svg";
    if (!Content::Exists(card))
        problems.Add(fmt::format("there is no card picture {}: give config.json its \"listPicture\"", card));
    for (std::string& problem :
         CaseFileProblems(Content::Read(folder + "config.json"), Content::Read(folder + "dsc.json"),
                          Sprite::Load(picture).Size())) {
        problems.Add(std::move(problem));
    }
}

}  // namespace tricklet::Drive::Checks
