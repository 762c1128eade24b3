/*
 * Runs a jigsaw in which pieces are dragged from a source area onto a target area. Setup is a
 * chain of loads: InitGame asks for the config, InitLevelRes parses it and asks for the atlas, and
 * InitItemNode builds the loose pieces and a hidden preview of the finished picture. Each drop
 * leads to CheckOver, which compares the placed pieces with dstMap. A win plays the title's
 * blinking, then merges the pieces into the preview's arrangement and ends the game.
 */
#include "modes/storm/JigsawGame.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"

namespace tricklet::Storm {

namespace {

/// The frame that pieces are placed in, whose middle is their parent's.
constexpr Vec2 kFrameMiddle{540, 960};
/// Smaller pieces are still this easy to pick up.
constexpr float kMinTouchSize = 120;
/// How strongly the hint shows the picture.
constexpr float kPreviewOpacity = 60.f / 255.f;

// A missing list gives no pieces, and a missing key gives an empty or zero value, so a sparse
// config still parses.
std::vector<GameObjInfo> ParsePart(const nlohmann::json& root, const char* property) {
    std::vector<GameObjInfo> pieces;
    if (!root.contains(property)) return pieces;
    for (const nlohmann::json& entry : root.at(property)) {
        GameObjInfo& piece = pieces.emplace_back();
        piece.name = entry.value("name", std::string());
        piece.width = entry.value("width", 0);
        piece.height = entry.value("height", 0);
        piece.dx = entry.value("dx", 0.f);
        piece.dy = entry.value("dy", 0.f);
        piece.nodeName = entry.value("nodeName", std::string());
        piece.angle = entry.value("angle", 0.f);
    }
    return pieces;
}

}  // namespace

TRICKLET_COMPONENT_AS(JigsawGame, "Storm.JigsawGame");

GameConfig::GameConfig(const std::string& json) {
    // Malformed text makes parse throw; InitLevelRes catches it and logs the config's address.
    const nlohmann::json root = nlohmann::json::parse(json);
    if (!root.is_object()) throw Error("a jigsaw is a JSON object");
    width = root.value("width", 0);
    height = root.value("height", 0);
    dst = ParsePart(root, "dst");
    src = ParsePart(root, "src");
}

void JigsawGame::Bind(Fields& f) {
    f("preview_node", preview_node)("src_node", src_node)("dst_node", dst_node)("move_node", move_node);
    f("title", title)("title_bg_node", title_bg_node)("anim_node", anim_node);
    f("jisaw_title", jisaw_title)("jisaw_merge", jisaw_merge);
}

void JigsawGame::InitGame(int resIndex) {
    resIndex_ = resIndex;
    preview_node->SetActive(false);
    title->SetText(GetText(fmt::format("ui_level_{}_title", resIndex)));
    SetContent({}, {}, {});
    Mode().loader.LoadRes<TextAsset>(Mode().paths.JigsawConfig(resIndex), {this, &JigsawGame::InitLevelRes});
}

void JigsawGame::InitLevelRes(const TextAsset& config) {
    try {
        // Parsed in full before anything is assigned, so a bad config leaves dst_ and src_ alone
        // and the atlas is not asked for.
        GameConfig parsed(config.text);
        dst_ = std::move(parsed.dst);
        src_ = std::move(parsed.src);
    } catch (const std::exception& error) {
        return Log::Error("{}: {}", config.address, error.what());
    }
    // Keyed by name, so CheckOver can look pieces up by their node names.
    for (const GameObjInfo& piece : dst_) dstMap.insert_or_assign(piece.name, piece);
    Mode().loader.LoadRes<SpriteAtlas>(Mode().paths.JigsawAtlas(resIndex_),
                                       {this, &JigsawGame::InitItemNode});
}

void JigsawGame::InitItemNode(const SpriteAtlas& atlas) {
    InitSpPosition(src_node, src_, atlas);
    // The preview is built even though it starts hidden: besides serving as the hint, its nodes
    // give the merge its final places, angles and stacking.
    InitSpPosition(preview_node, dst_, atlas);
    SetMoveEventOnChildren(src_node);
}

void JigsawGame::InitSpPosition(Ref<Node> parent, const std::vector<GameObjInfo>& pieces,
                                const SpriteAtlas& atlas) {
    const Vec2 middle = parent->Position();
    const float s = GetBaseScale();
    for (const GameObjInfo& info : pieces) {
        const Sprite sprite = atlas.Find(info.name);
        // A piece without a picture is logged and left out, and the others are still built.
        if (!sprite) {
            Log::Error("{} has no picture \"{}\"", Mode().paths.JigsawAtlas(resIndex_), info.name);
            continue;
        }
        const Ref<Node> piece = parent->CreateChild(info.name);
        AddSprite(piece, sprite);
        // The config measures y downwards and the scene upwards, hence the minus. At scale 1, a
        // piece at (640, 860) lands 100 right of the parent's middle and 100 above it.
        piece->SetLocalPosition(parent->ToLocal(
            {middle.x + (info.dx - kFrameMiddle.x) * s, middle.y - (info.dy - kFrameMiddle.y) * s}));
        piece->BringToFront();
        piece->SetRotation(info.angle);
    }
}

void JigsawGame::AddSprite(Ref<Node> piece, const Sprite& sprite) const {
    const Vec2 size = sprite.Size();
    piece->SetSize({std::max(size.x, kMinTouchSize), std::max(size.y, kMinTouchSize)});
    Ref<Node> carrier = piece;
    // An 80x200 sprite gets a 120x200 node with an invisible image and a child that draws the
    // sprite at its true size. A sprite of at least 120 both ways is drawn by the piece itself.
    if (size.x < kMinTouchSize || size.y < kMinTouchSize) {
        piece->Add<Image>()->SetAlpha(0);
        carrier = piece->CreateChild("sprite");
    }
    carrier->SetSize(size);
    carrier->Add<Image>()->SetSprite(sprite);
}

// While dragged, the piece belongs to move_node, so it counts for neither area until it is
// dropped.
void JigsawGame::OnTouchStart(Ref<Node> obj, const Gesture&) { obj->SetParent(move_node); }

void JigsawGame::OnTouchMove(Ref<Node> obj, const Gesture& gesture) {
    // The gesture's movement is divided by the scale so that the piece keeps up with the finger:
    // at scale 0.5, a movement of 10 becomes 20 local units.
    obj->SetLocalPosition(obj->LocalPosition() + gesture.delta / GetBaseScale());
}

void JigsawGame::OnTouchEnd(Ref<Node> obj, const Gesture&) {
    const Vec2 at = obj->Position();
    // Where the two areas overlap, the source wins.
    if (src_node->Contains(at) || dst_node->Contains(at)) {
        obj->SetParent(src_node->Contains(at) ? src_node : dst_node);
        return CheckOver();
    }
    // Dropped outside both areas, the piece goes back to the source, and the check waits until it
    // has arrived.
    obj->SetParent(src_node);
    MoveGameObjectPos(obj, GetGameObjectPos(obj), [this] { CheckOver(); });
}

void JigsawGame::CheckOver() {
    // Keeps a later drop from starting the win a second time.
    if (IsOver()) return;
    const std::vector<Ref<Node>> placed = dst_node->Children();
    if (placed.size() != dstMap.size()) return;
    // Each piece of the picture once: two of one kind are not the picture.
    std::set<std::string> names;
    for (const Ref<Node>& piece : placed) {
        if (!dstMap.contains(piece->Name()) || !names.insert(piece->Name()).second) return;
    }
    // The pieces must roughly line up in a column: with a target 600 wide at scale 1, each has to
    // be within 200 of the first one's x. Height and angle are not checked.
    const float x0 = placed.front()->Position().x, reach = dst_node->Size().x * GetBaseScale() / 3;
    if (!std::ranges::all_of(
            placed, [&](const Ref<Node>& piece) { return std::abs(piece->Position().x - x0) <= reach; }))
        return;

    Win();
    // Taken now, because the merge later moves the pieces out of dst_node; both animations then
    // share this one point.
    const Vec2 centre = GetDstCenterPos();
    PlaySound(jisaw_title);
    PlayTitleBgAnimation([this, centre] {
        PlayDstImgAnimation(centre);
        PlayFunsionAnimation(centre);
        PlaySound(jisaw_merge);
    });
}

// The middle of the outermost positions, not their average: x values 0, 10 and 100 give 50. At
// least one piece must be placed.
Vec2 JigsawGame::GetDstCenterPos() const {
    const std::vector<Ref<Node>> placed = dst_node->Children();
    const auto [left, right] =
        std::ranges::minmax(placed, {}, [](const Ref<Node>& p) { return p->Position().x; });
    const auto [low, high] =
        std::ranges::minmax(placed, {}, [](const Ref<Node>& p) { return p->Position().y; });
    return {(left->Position().x + right->Position().x) / 2, (low->Position().y + high->Position().y) / 2};
}

void JigsawGame::PlayTitleBgAnimation(std::function<void()> then) {
    Tween light = Sequence().AppendInterval(0.3f);
    // Blinks and ends lit; with the wait before it, `then` runs after about 0.8 seconds.
    for (const float alpha : {1.f, 0.f, 1.f, 0.f, 1.f})
        light.Append(Animate(title_bg_node).Fade(alpha, 0.1f));
    light.AppendCallback(std::move(then));
}

void JigsawGame::PlayDstImgAnimation(Vec2 centre) {
    const Ref<Node> picture = GetNode().CreateChild("picture");
    picture->SetPosition(centre);
    std::vector<Ref<Node>> pieces = dst_node->Children();
    const auto previewOf = [this](const Ref<Node>& piece) { return preview_node->Find(piece->Name()); };
    // Pieces are reparented in the preview's order, so they stack as in the finished picture and
    // not as they were dropped.
    std::ranges::sort(pieces, {}, [&](const Ref<Node>& piece) { return previewOf(piece)->SiblingIndex(); });

    Tween merge = Sequence().Append(Animate(picture).Spin(360, 0.3f));
    for (const Ref<Node>& piece : pieces) {
        piece->SetParent(picture);
        const Ref<Node> preview = previewOf(piece);
        // It ends at the picture's own angle, whatever the pile's was.
        merge.Join(Animate(piece).MoveLocal(preview->LocalPosition(), 0.3f));
        // A piece at 30 degrees whose preview is at 90 turns by 420 and stops at 450, which is 90
        // again after a full turn.
        merge.Join(Animate(piece).Spin(360 + preview->Rotation() - piece->Rotation(), 0.3f));
    }
    // The pieces already sit as the preview's do, so moving their parent to the preview's position
    // puts the whole picture in place. GameOver follows about 1.9 seconds after the merge begins.
    merge.AppendInterval(0.5f)
        .Append(Animate(picture).Move(preview_node->Position(), 0.3f))
        .AppendInterval(0.8f)
        .AppendCallback([this] { GameOver(); });
}

void JigsawGame::PlayFunsionAnimation(Vec2 centre) {
    anim_node->SetActive(true);
    anim_node->BringToFront();
    anim_node->SetPosition(centre);
    const Ref<Animator> effect = anim_node->Get<Animator>();
    // The effect hides itself when its clip ends, so nothing else has to time it.
    effect->onClipEnd.Connect(this, [this](const std::string&) { anim_node->SetActive(false); });
    effect->Play("merge");
}

bool JigsawGame::ShowAnswer() {
    // A second request leaves the hint as it is and doesn't restart the fade. The hint stays until
    // InitGame hides it.
    if (preview_node->IsActiveSelf()) return true;
    preview_node->SetActive(true);
    preview_node->SetOpacity(0);
    Animate(preview_node).FadeAll(kPreviewOpacity, 0.3f);
    return true;
}

}  // namespace tricklet::Storm
