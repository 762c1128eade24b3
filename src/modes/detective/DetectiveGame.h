#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "modes/detective/CaseData.h"
#include "modes/template/module/ModeComponent.h"

namespace tricklet::Detective {

/// A case's picture, with an unseen node over each of its parts. It knows which nodes answer which doubt.
class DetectiveGame : public Modes::ModeComponent {
public:
    /// Half the side of the square around a node's centre that counts as a tap on it, in screen pixels.
    static constexpr float SIZE = 60;

    /// Loads the case's files and builds its picture; calls `loaded` with its texts, or `failed` once a
    /// file is missing or in bad shape, which is logged with its name.
    void InitResView(int resIndex, Callback<GameBean> loaded, Callback<> failed);

    /// Whether a tap at this screen point answers the doubt, from 0.
    bool IsClickTarget(Vec2 tap, int doubt) const;
    /// The nodes that the first case rings for a doubt ("1" the first): its tips, then its targets.
    std::vector<Ref<Node>> GetTipArray(const std::string& key) const;
    /// Where the first node that answers the doubt stands, on the screen.
    Vec2 GetTargetPos(int doubt) const;
    /// Whether a tap at this screen point falls on the node, or near enough its centre.
    static bool Hits(const Node& node, Vec2 tap);

    Ref<Node> Content() const { return content; }
    std::string DataFolder() const { return folder_; }

    void Bind(Fields& f) override;

private:
    void InitSpritePosition(const GameConfig& config, const Sprite& picture);
    void InitContentSize();
    void InitData();
    void Fail(const std::string& what, const std::string& why);
    Ref<Node> Part(const std::string& name, const std::string& list) const;

    Ref<Node> content;
    std::map<std::string, std::vector<Ref<Node>>> items, tips;
    std::string folder_;
    Callback<GameBean> loaded_;
    Callback<> failed_;
};

}  // namespace tricklet::Detective
