/*
 * Loads one case and then tells which of its nodes a tap has hit. The load is a chain in which
 * each step starts from the callback of the one before: config.json, the picture, then dsc.json.
 * The picture step fills `items` and `tips` with nodes by doubt key, and the last step checks the
 * doubts against `items` before it hands the texts to `loaded_`. A failure on the way goes to
 * Fail, which ends the chain.
 */
#include "modes/detective/DetectiveGame.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "modes/detective/BuildConfig.h"

namespace tricklet::Detective {

TRICKLET_COMPONENT_AS(DetectiveGame, "Detective.DetectiveGame");

namespace {

/// A case names its picture as a .png. Ours are drawn, so the .svg of the same name stands in for it.
struct CasePicture {
    Sprite sprite;

    explicit operator bool() const { return bool(sprite); }
    static CasePicture Load(std::string_view address) {
        std::string found(address);
        // A .png that exists is preferred. Otherwise "dao-3.png" is looked for as "dao-3.svg", the
        // last 4 characters being swapped.
        if (!Content::Exists(found) && found.ends_with(".png")) found.replace(found.size() - 4, 4, ".svg");
        return {Sprite::Load(found)};
    }
};

}  // namespace

void DetectiveGame::Bind(Fields& f) { f("content", content); }

// Returns before the case is ready; the outcome comes through one of the two callbacks. A load
// adds to what `content`, `items` and `tips` already hold.
void DetectiveGame::InitResView(int resIndex, Callback<GameBean> loaded, Callback<> failed) {
    folder_ = Mode().paths.CaseFolder(resIndex);
    loaded_ = std::move(loaded);
    failed_ = std::move(failed);
    const std::string configAddress = folder_ + "/config.json";
    const auto readConfig = [this, resIndex, configAddress](const TextAsset& file) {
        std::optional<GameConfig> config;
        try {
            config.emplace(file.text);
        } catch (const std::exception& error) {
            return Fail(configAddress, error.what());
        }
        // A number that is no case has no picture name, and the address then ends in "/.png".
        const std::string pictureAddress =
            fmt::format("{}/{}.png", folder_, BuildConfig::GetGameResName(resIndex).value_or(""));
        // The config is copied into the callback because the local one is gone once readConfig
        // returns.
        const auto place = [this, config = *config, pictureAddress](const CasePicture& picture) {
            try {
                InitSpritePosition(config, picture.sprite);
            } catch (const std::exception& error) {
                return Fail(pictureAddress, error.what());
            }
            // Has to follow InitSpritePosition, which gives `content` the size that the fit is
            // worked out from.
            InitContentSize();
            // The case's picture is the largest of its screen: it is rasterised while the case loads, so
            // that the first frame which shows it need not wait for it.
            if (Painter* painter = Painter::IfDrawing()) painter->RasteriseAhead(*content);
            InitData();
        };
        Mode().loader.LoadRes<CasePicture>(
            pictureAddress, {this, place},
            {this, [this, pictureAddress] { Fail(pictureAddress, "it is missing"); }});
    };
    Mode().loader.LoadRes<TextAsset>(configAddress, {this, readConfig},
                                     {this, [this, configAddress] { Fail(configAddress, "it is missing"); }});
}

void DetectiveGame::InitSpritePosition(const GameConfig& config, const Sprite& picture) {
    const auto image = content->Get<Image>() ? content->Get<Image>() : content->Add<Image>();
    image->SetSprite(picture);
    content->SetScale(1);
    content->SetSize(picture.Size() * config.scale);
    const Vec2 size = content->Size(), pivot = content->Pivot();
    for (const GameObjInfo& part : config.part) {
        // The part named like the picture is already drawn by the image on `content`, so it gets
        // no node of its own.
        if (part.name == picture.Name()) continue;
        const Ref<Node> node = content->CreateChild(part.nodeName);
        node->SetSize(Vec2{static_cast<float>(part.width), static_cast<float>(part.height)} * config.scale);
        const Vec2 own = node->Size(), ownPivot = node->Pivot();
        // Turns a top left corner measured downwards into a pivot position measured upwards from
        // the pivot of `content`. At scale 1 with pivots of 0.5, a 100 by 80 part at dx 200, dy
        // 100 in a 900 by 1060 picture lands at x = 200 + 50 - 450 = -200 and y = 80 - 80 + 530 -
        // 40 - 100 = 390.
        node->SetLocalPosition(
            {part.dx + (own.x * ownPivot.x - size.x * pivot.x),
             own.y - static_cast<float>(part.height) + size.y * pivot.y - own.y * ownPivot.y - part.dy});
        // Hidden, it still answers its doubt.
        if (std::ranges::count(config.hideList, part.name) > 0) node->SetActive(false);
    }
    // Runs after the nodes exist, because Part searches them. These lists go by `nodeName`,
    // whereas hideList goes by `name`.
    for (const auto& [key, names] : config.decrypt) {
        for (const std::string& name : names) items[key].push_back(Part(name, "decrypt"));
    }
    if (config.tips.empty()) return;
    for (const auto& [key, names] : config.tips) {
        for (const std::string& name : names) tips[key].push_back(Part(name, "tips"));
    }
    // A doubt with tips gets its answering nodes as well: tips {A} and decrypt {B} become {A, B}.
    // A node in both lists appears twice, and a doubt without tips gains no entry.
    for (const auto& [key, targets] : items) {
        if (const auto found = tips.find(key); found != tips.end())
            found->second.insert(found->second.end(), targets.begin(), targets.end());
    }
}

// The first child of that name wins. A name without a node throws, which fails the whole case.
Ref<Node> DetectiveGame::Part(const std::string& name, const std::string& list) const {
    for (const Ref<Node>& child : content->Children()) {
        if (child->Name() == name) return child;
    }
    throw Error("\"{}\" names \"{}\", which is no part", list, name);
}

void DetectiveGame::InitContentSize() {
    const Vec2 own = Size(), picture = content->Size();
    // The smaller ratio keeps the whole picture in view: 1800 by 1060 in a space of 900 by 1060
    // gives min(0.5, 1) = 0.5.
    content->SetScale(std::min(own.x / picture.x, own.y / picture.y));
}

void DetectiveGame::InitData() {
    const std::string address = folder_ + "/dsc.json";
    const auto read = [this, address](const TextAsset& file) {
        std::optional<GameBean> bean;
        try {
            bean.emplace(GameJsonData(file.text).BeanFor(Mode().build.curLang));
        } catch (const std::exception& error) {
            return Fail(address, error.what());
        }
        // Every doubt needs a node to answer it.
        for (int doubt = 0; doubt < bean->GetCount(); ++doubt) {
            // Doubts count from 0 in the code but from "1" in the files, so 3 doubts need the keys
            // "1", "2" and "3". The message names config.json because that is where the entry is
            // lacking.
            if (!items.contains(std::to_string(doubt + 1)))
                return Fail(folder_ + "/config.json", fmt::format("doubt {} has no \"decrypt\"", doubt + 1));
        }
        loaded_(*bean);
    };
    Mode().loader.LoadRes<TextAsset>(address, {this, read},
                                     {this, [this, address] { Fail(address, "it is missing"); }});
}

// Its callers do nothing more after it, so `loaded_` is not called for a load that ends here.
void DetectiveGame::Fail(const std::string& what, const std::string& why) {
    Log::Error("The case can't be played: {}: {}", what, why);
    failed_();
}

// Besides the node itself, a square around its centre counts, reaching just under SIZE to each
// side, so a small part is easier to tap.
bool DetectiveGame::Hits(const Node& node, Vec2 tap) {
    if (node.Contains(tap)) return true;
    const Vec2 centre = node.Position();
    return std::abs(centre.x - tap.x) < SIZE && std::abs(centre.y - tap.y) < SIZE;
}

bool DetectiveGame::IsClickTarget(Vec2 tap, int doubt) const {
    const auto found = items.find(std::to_string(doubt + 1));
    if (found == items.end()) return false;
    return std::ranges::any_of(found->second, [tap](const Ref<Node>& node) { return Hits(*node, tap); });
}

// Takes the key as the files write it, from "1", unlike the methods that take a doubt's index. An
// unknown key gives an empty list.
std::vector<Ref<Node>> DetectiveGame::GetTipArray(const std::string& key) const {
    const auto found = tips.find(key);
    return found == tips.end() ? std::vector<Ref<Node>>{} : found->second;
}

// The first node listed under "decrypt" stands for the doubt; without one, the position of this
// object itself is returned.
Vec2 DetectiveGame::GetTargetPos(int doubt) const {
    const auto found = items.find(std::to_string(doubt + 1));
    if (found == items.end() || found->second.empty()) return Position();
    return found->second.front()->Position();
}

}  // namespace tricklet::Detective
