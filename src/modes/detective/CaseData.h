#pragma once

#include <map>
#include <string>
#include <vector>

namespace tricklet::Detective {

/// One layer of a case's picture, as config.json places it: `dx` and `dy` are its top left corner, from
/// the picture's top left, in picture units before `scale`.
struct GameObjInfo {
    std::string name;
    int width = 0, height = 0;
    float dx = 0, dy = 0;
    std::string nodeName;
    bool target = false;
};

/// A case's config.json. docs/detective.md gives the format.
struct GameConfig {
    /// Throws for text that is no JSON object, or a member of the wrong shape.
    explicit GameConfig(const std::string& text);

    int version = 1, width = 0, height = 0;
    float scale = 1;
    std::vector<GameObjInfo> part;
    /// The names of the parts whose nodes start hidden.
    std::vector<std::string> hideList;
    /// By doubt number from "1": the nodes that answer it, and those that the first case rings.
    std::map<std::string, std::vector<std::string>> decrypt, tips;
};

/// One case's texts in the current language.
class GameBean {
public:
    GameBean(std::string title, std::string storyDsc, std::vector<std::string> doubts,
             std::vector<std::string> turly, std::vector<std::string> tips);

    int GetCount() const { return count_; }
    const std::string& GetTitle() const { return title_; }
    const std::string& GetStoryDsc() const { return storyDsc_; }
    const std::string& GetDoubt(int index) const { return doubts_.at(index); }
    const std::string& GetTurly(int index) const { return turly_.at(index); }
    const std::string& GetTip(int index) const { return tips_.at(index); }

private:
    std::string title_, storyDsc_;
    std::vector<std::string> doubts_, turly_, tips_;
    int count_;
};

/// A case's dsc.json: each text by language code.
struct GameJsonData {
    /// Throws for text that is no JSON object, or a member of the wrong shape.
    explicit GameJsonData(const std::string& text);

    /// In `lang`, or in English where `lang` has no texts. Throws when neither has them, or when a
    /// doubt lacks its truth or its hint.
    GameBean BeanFor(const std::string& lang) const;

    std::map<std::string, std::string> title, storyDsc;
    std::map<std::string, std::vector<std::string>> doubts, turly, tips;
};

}  // namespace tricklet::Detective
