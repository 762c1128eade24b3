#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Text.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// One piece: its picture's name, and where its middle lies in a 1080 x 1920 frame, y down.
struct GameObjInfo {
    std::string name;
    int width = 0, height = 0;
    float dx = 0, dy = 0;
    std::string nodeName;
    float angle = 0;
};

/// A jigsaw's config.json: the finished picture, and the pile to find its pieces in.
struct GameConfig {
    /// Properties that are missing stay empty. Throws on text that isn't JSON, or a value of the wrong kind.
    explicit GameConfig(const std::string& json);

    int width = 0, height = 0;
    /// From the back to the front.
    std::vector<GameObjInfo> dst, src;
};

/// Drag into the frame the pieces that make the named thing, and leave the others in the pile. Once the
/// frame holds them all, in about one column, they fly together into the picture.
class JigsawGame : public Modes::BaseLevel {
public:
    void Bind(Fields& f) override;
    void InitGame(int resIndex) override;
    /// The finished picture, faintly, where it will stand.
    bool ShowAnswer() override;

protected:
    void OnTouchStart(Ref<Node> obj, const Gesture& gesture) override;
    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override;
    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override;

private:
    void InitLevelRes(const TextAsset& config);
    void InitItemNode(const SpriteAtlas& atlas);
    void InitSpPosition(Ref<Node> parent, const std::vector<GameObjInfo>& pieces, const SpriteAtlas& atlas);
    void AddSprite(Ref<Node> piece, const Sprite& sprite) const;
    void CheckOver();
    Vec2 GetDstCenterPos() const;
    void PlayTitleBgAnimation(std::function<void()> then);
    void PlayDstImgAnimation(Vec2 centre);
    void PlayFunsionAnimation(Vec2 centre);

    Ref<Node> preview_node, src_node, dst_node, move_node, title_bg_node, anim_node;
    Ref<Text> title;
    Sound jisaw_title, jisaw_merge;

    int resIndex_ = 0;
    std::vector<GameObjInfo> dst_, src_;
    std::map<std::string, GameObjInfo> dstMap;
};

}  // namespace tricklet::Storm
