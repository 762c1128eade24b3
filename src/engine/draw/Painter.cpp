#include "engine/draw/Painter.h"

#include <bit>

#include "engine/Engine.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Picture.h"

namespace tricklet {
namespace {

using Kind = TextureCache::Key::Kind;

constexpr float kLongestRasterSide = 4000;
/// The cache holds this many frames' worth of pixels, and at least the second figure. Over all levels and
/// their solutions, twice as much spared 6 of 461 frames a rasterisation and cost 14 MiB at the peak.
constexpr float kCachedFrames = 4, kFewestCachedPixels = 2 << 20;
/// A plain rectangle with more pixels is worth a draw call of its own, to be filled without a texture.
constexpr float kLargeFill = 200 * 200;

Renderer& NeedRenderer() {
    Renderer* renderer = Engine::I().Setup().renderer;
    if (!renderer) throw Error("this engine has nothing to draw with");
    return *renderer;
}

/// The zoom to rasterise for. The steps are coarse, and widest around 1, so that pops and pulses reuse what
/// is there; filtering copes with showing a bitmap at half its size.
float SteppedZoom(float zoom) {
    if (zoom > 1.2f) return std::exp2(std::ceil(2 * std::log2(zoom / 1.05f)) / 2);
    return std::clamp(std::exp2(std::ceil(std::log2(zoom) - 0.01f)), 0.125f, 1.f);
}

/// Rounds up by at most an eighth, so that a picture whose size is animated is not rasterised every frame.
float SteppedLength(float pixels) {
    const float step = std::max(1.f, std::exp2(std::floor(std::log2(std::max(pixels, 1.f))) - 3));
    return std::max(1.f, std::ceil(pixels / step - 0.01f) * step);
}

Rect BoundsOf(const Mesh& mesh) {
    Rect bounds{mesh.Vertices().front().position, mesh.Vertices().front().position};
    for (const Mesh::Vertex& vertex : mesh.Vertices()) {
        const Vec2 p = vertex.position;
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
    }
    return bounds;
}

Bitmap PaintDisc(int diameter) {
    Bitmap bitmap = Bitmap::ForTexture(diameter, diameter);
    const float radius = diameter / 2.f;
    for (int y = 0; y < (diameter + 1) / 2; ++y) {
        for (int x = 0; x < (diameter + 1) / 2; ++x) {
            const float cover = radius + 0.5f - Distance({x + 0.5f, y + 0.5f}, {radius, radius});
            const int mirrorX = diameter - 1 - x, mirrorY = diameter - 1 - y;
            bitmap.At(x, y) = bitmap.At(mirrorX, y) = bitmap.At(x, mirrorY) = bitmap.At(mirrorX, mirrorY) =
                ToPixel(Color{}.WithAlpha(cover));
        }
    }
    return bitmap;
}

/// Where an upright transform puts a rectangle.
Rect Placed(const Affine& transform, Rect rect) {
    const Vec2 corner = transform.Point(rect.min), opposite = transform.Point(rect.max);
    return {{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
            {std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)}};
}

/// Whether the painter goes into the node at all.
bool IsDrawn(const Node& node) { return node.IsActiveSelf() && !node.IsEnding() && node.Opacity() > 0; }

std::uint64_t HashOf(const TextInk& ink, float scale) {
    std::uint64_t hash = 0;
    for (const std::uint32_t part :
         {ToPixel(ink.color), ToPixel(ink.outlineColor), std::bit_cast<std::uint32_t>(ink.outline),
          std::bit_cast<std::uint32_t>(scale), ink.visibleCharacters ? *ink.visibleCharacters + 1u : 0u}) {
        hash = (hash ^ part) * 0x9E3779B97F4A7C15;
    }
    return hash;
}

}  // namespace

/// Puts the state and the clip back when it ends.
class Painter::Scope {
public:
    explicit Scope(Painter& painter)
        : painter_(painter), state_(painter.state_), clipCount_(painter.batch_.clip.size()) {}
    ~Scope() {
        if (painter_.state_.target != state_.target) Guarded([&] { painter_.SetTarget(state_.target); });
        painter_.state_ = state_;
        painter_.batch_.clip.resize(clipCount_);
    }

private:
    Painter& painter_;
    State state_;
    std::size_t clipCount_;
};

Painter* Painter::IfDrawing() { return Engine::I().Setup().renderer ? &I() : nullptr; }

Painter::Painter() : renderer_(NeedRenderer()), cache_(renderer_, recording_), batch_(recording_) {}

void Painter::Frame(Texture* target, Vec2 size, Color background, const std::function<void()>& draw,
                    Redraw redraw) {
    if (size != frameSize_) layers_.clear();
    frameSize_ = size;
    batch_.targetHeight = size.y;
    SetTarget(target);
    recording_.Clear(background);
    Guarded([&] { Clipped({{}, size}, draw); });
    batch_.Flush();
    cache_.Settle();
    if (redraw == Redraw::Changes) {
        shownTarget_ = target;
        drawn_ = recording_.PlayChanges(renderer_, size, shown_);
    } else {
        if (target == shownTarget_) shown_.Forget();
        drawn_ = {{0, 0, int(size.x), int(size.y)}};
        recording_.Play(renderer_);
    }
    cache_.EndFrame(static_cast<std::size_t>(std::max(kCachedFrames * size.x * size.y, kFewestCachedPixels)));
}

Texture* Painter::OffscreenTarget(Vec2 size) {
    if (!offscreen_ || size != offscreenSize_) {
        offscreen_.reset();
        offscreen_ = renderer_.CreateTarget(int(size.x), int(size.y));
        offscreenSize_ = size;
    }
    return offscreen_.get();
}

void Painter::DrawScreen(Rect viewport) {
    DrawView(Scene::I().Canvas(), {{}, Scene::I().ScreenSize()}, viewport);
}

void Painter::DrawView(const Node& root, Rect area, Rect viewport) {
    Clipped(viewport, [&] {
        const Vec2 scale{viewport.Size().x / area.Size().x, viewport.Size().y / area.Size().y};
        state_.screen = state_.transform * Affine::FromPose(viewport.min - area.min * scale, 0, scale);
        state_.tree = state_.screen;
        state_.restScale = (state_.screen * Scene::I().Canvas().ToWorld()).yAxis.Length();
        if (&root == &Scene::I().Canvas()) screen_.emplace(state_.screen, state_.restScale);

        // A screen that hides all the view, such as a page over a level, saves drawing what it covers.
        const Graphic* cover = nullptr;
        if (state_.transform.KeepsUpright() && state_.blend == Renderer::Blend::Over)
            FindCover(root, state_.opacity, Placed(state_.transform, viewport), cover);
        const Graphic* const outer = std::exchange(cover_, cover);
        DrawNode(root);
        cover_ = outer;
    });
}

void Painter::RasteriseAhead(const Node& node) {
    if (!screen_ || !IsDrawn(node)) return;
    const Scope scope(*this);
    state_.tree = screen_->first;
    state_.restScale = screen_->second;
    state_.transform = state_.tree * node.ToWorld();
    ahead_ = true;
    for (const auto& component : node.Components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->IsEnabled())
            Guarded([&] { image->Draw(*this); });
    }
    ahead_ = false;
    for (const auto& child : node.ChildList()) RasteriseAhead(*child);
}

void Painter::FindCover(const Node& node, float opacity, Rect shown, const Graphic*& cover) const {
    if (!IsDrawn(node)) return;
    opacity *= node.Opacity();
    const Affine transform = state_.tree * node.ToWorld();
    bool masked = false;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            const std::optional<Rect> area = graphic->OpaqueArea();
            if (!area || opacity < 1 || !transform.KeepsUpright()) continue;
            const Rect placed = Placed(transform, *area);
            // A hair's breadth short would leave a seam of what is beneath.
            constexpr float kSlack = 0.01f;
            const bool covers = placed.min.x <= shown.min.x + kSlack &&
                                placed.min.y <= shown.min.y + kSlack &&
                                placed.max.x >= shown.max.x - kSlack && placed.max.y >= shown.max.y - kSlack;
            if (covers) cover = graphic;
        } else if (dynamic_cast<const Mask*>(component.get())) {
            // What a mask cuts hides only part of the view.
            masked = true;
        }
    }
    if (masked) return;
    for (const auto& child : node.ChildList()) FindCover(*child, opacity, shown, cover);
}

void Painter::DrawWorld() {
    const Scope scope(*this);
    state_.tree = state_.screen * Scene::I().GetCamera().WorldToScreen();
    DrawNode(Scene::I().World());
}

void Painter::DrawNode(const Node& node) {
    if (!IsDrawn(node)) return;
    const Scope scope(*this);
    state_.opacity *= node.Opacity();
    state_.transform = state_.tree * node.ToWorld();

    const Mask* mask = nullptr;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (cover_ && graphic != cover_) continue;
            cover_ = nullptr;
            Guarded([&] { graphic->Draw(*this); });
        } else if (!mask) {
            mask = dynamic_cast<const Mask*>(component.get());
        }
    }
    // The cover is never below a mask.
    if (cover_ && mask) return;
    const auto drawChildren = [&] {
        for (const auto& child : node.ChildList()) DrawNode(*child);
    };
    mask ? mask->Apply(*this, drawChildren) : drawChildren();
}

void Painter::FillRect(Rect rect, Color color, float radius) {
    if (ahead_ || !Shows(rect, color)) return;
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    if (radius <= 0) return DrawSprite({}, rect, color);
    const float pixels = SteppedLength(2 * radius * std::max(RasterScale().x, RasterScale().y));
    Mesh mesh;
    mesh.AddSliced(rect, {radius, radius, radius, radius}, {0.5f, 0.5f, 0.5f, 0.5f});
    Add(mesh, color, Disc(static_cast<int>(Affordable({pixels, pixels}).x)));
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Color tint) {
    Mesh mesh;
    mesh.AddQuad(rect);
    DrawMesh(mesh, sprite, rect.Size(), tint);
}

void Painter::DrawMesh(const Mesh& mesh, const Sprite& sprite, Vec2 shownSize, Color tint, bool greyscale) {
    if (mesh.Indices().empty() || !Shows(BoundsOf(mesh), tint)) return;
    if (greyscale) tint = ToGrey(tint);
    const Vec2 wanted = shownSize * RasterScale();
    if (!sprite && ahead_) return;
    if (!sprite) return Add(mesh, tint, wanted.x * wanted.y > kLargeFill ? TextureCache::Region{} : Disc(1));

    const Picture& picture = *sprite.picture_;
    if (brokenPictures_.contains(picture.id)) return;
    const Vec2 pixels = picture.RasterSize(Affordable({SteppedLength(wanted.x), SteppedLength(wanted.y)}));
    const TextureCache::Key key{greyscale ? Kind::GreyPicture : Kind::Picture, picture.id, int(pixels.x),
                                int(pixels.y)};
    const auto plan = [&]() -> TextureCache::Work {
        return [work = picture.Rasterising(key.width, key.height), greyscale] {
            Bitmap bitmap = work();
            if (greyscale) bitmap.MakeGrey();
            return bitmap;
        };
    };
    if (ahead_) return cache_.Ahead(key, picture.revision, plan);
    if (const auto larger = cache_.GetLarger(key, picture.revision)) return Add(mesh, tint, *larger);
    Add(mesh, tint, cache_.GetLater(key, picture.revision, plan, [this, id = picture.id] {
        brokenPictures_.insert(id);
    }));
}

void Painter::DrawText(const TypesetText& text, Vec2 corner, const TextInk& ink) {
    if (ahead_) return;
    const TextBlock& block = *text.block;
    const Vec2 outline{ink.outline, ink.outline};
    const Rect covered{block.inkBounds.min - outline, block.inkBounds.max + outline};
    if (!Shows({corner + covered.min, corner + covered.max}, ink.color)) return;

    const float idealScale = std::max(RasterScale().x, RasterScale().y);
    const Vec2 ideal = covered.Size() * idealScale + Vec2{3, 3}, pixels = Affordable(ideal);
    const float scale = pixels.x < std::floor(ideal.x) ? idealScale * pixels.x / ideal.x : idealScale;
    const Vec2 topLeft = Vec2{covered.min.x, covered.max.y} + Vec2{-1, 1} / scale;

    // Letters of one colour are painted white and tinted, so that a change of colour costs nothing.
    const bool oneColor = !block.hasColoredSpans && ink.outline <= 0;
    TextInk painted = ink;
    painted.color = oneColor ? Color{} : ink.color.WithAlpha(1);
    const TextureCache::Key key{Kind::Text, text.id, int(pixels.x), int(pixels.y), HashOf(painted, scale)};
    const TextureCache::Region region = cache_.Get(key, 0, [&] {
        Bitmap bitmap = Bitmap::ForTexture(key.width, key.height);
        block.Paint(bitmap, topLeft, scale, painted);
        return bitmap;
    });

    // A text at rest lies exactly on the frame's pixels, which keeps it crisp.
    const Scope scope(*this);
    Affine& transform = state_.transform;
    transform.origin = transform.Point(corner + topLeft);
    if (Distance(transform.xAxis, {scale, 0}) + Distance(transform.yAxis, {0, scale}) < scale / 1000) {
        transform.origin = {std::round(transform.origin.x), std::round(transform.origin.y)};
    }
    Mesh mesh;
    mesh.AddQuad({{0, -pixels.y / scale}, {pixels.x / scale, 0}});
    Add(mesh, oneColor ? ink.color : Color{}.WithAlpha(ink.color.a), region);
}

void Painter::DrawLabel(std::string text, Rect box, float fontSize, Color color) {
    const TypesetText set = Typesetter::I().Set(
        {.text = std::move(text), .rich = false, .fontSize = fontSize, .wrapWidth = box.Size().x});
    DrawText(set, box.Centre() + set.block->size * Vec2{-0.5f, 0.5f}, {.color = color});
}

void Painter::Transformed(const Affine& transform, const std::function<void()>& draw) {
    const Scope scope(*this);
    state_.transform = state_.transform * transform;
    state_.restScale *= transform.yAxis.Length();
    draw();
}

void Painter::Clipped(Rect rect, const std::function<void()>& draw) {
    if (!Shows(rect, {})) return;
    Clipped({{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}, draw);
}

void Painter::Clipped(std::initializer_list<HalfPlane> planes, const std::function<void()>& draw) {
    const Scope scope(*this);
    const Affine& transform = state_.transform;
    const float handedness = Cross(transform.xAxis, transform.yAxis) < 0 ? -1 : 1;
    for (const HalfPlane& plane : planes) {
        const Vec2 along = transform.Direction({plane.inward.y, -plane.inward.x}).Normalized();
        batch_.clip.push_back({transform.Point(plane.point), Vec2{-along.y, along.x} * handedness});
    }
    draw();
}

void Painter::Masked(Rect rect, const std::function<void()>& shape, const std::function<void()>& draw) {
    if (ahead_) return;
    // Each change of target makes software GL finish what it has, and that is most of what a mask costs.
    if (state_.transform.KeepsUpright()) return MaskedUpright(rect, shape, draw);

    // A slanting shape smooths its outline a little beyond the rectangle, where the content must reach too.
    // The shape goes first, so that the content's layer is drawn into once, then cut and shown.
    const Vec2 softEdge{2 / RasterScale().x, 2 / RasterScale().y};
    Clipped({rect.min - softEdge, rect.max + softEdge}, [&] {
        Texture* const below = state_.target;
        Texture* const stencil = BeginLayer();
        const float opacity = std::exchange(state_.opacity, 1.f);
        shape();
        state_.opacity = opacity;
        Texture* const content = BeginLayer();
        draw();
        DrawLayer(stencil, Renderer::Blend::KeepInside);
        SetTarget(below);
        DrawLayer(content, Renderer::Blend::Over);
    });
}

void Painter::MaskedUpright(Rect rect, const std::function<void()>& shape,
                            const std::function<void()>& draw) {
    // An upright shape covers its rectangle and no more, so the clip cuts the content where the shape
    // ends, and the shape itself can cut what is inside: one layer instead of two.
    Clipped(rect, [&] {
        Texture* const below = state_.target;
        Texture* const content = BeginLayer();
        draw();
        state_.opacity = 1;
        state_.blend = Renderer::Blend::KeepInside;
        shape();
        SetTarget(below);
        DrawLayer(content, Renderer::Blend::Over);
    });
}

Texture* Painter::BeginLayer() {
    if (state_.layersInUse == layers_.size()) {
        layers_.push_back(renderer_.CreateTarget(int(frameSize_.x), int(frameSize_.y)));
    }
    SetTarget(layers_[state_.layersInUse++].get());
    recording_.Clear({0, 0, 0, 0});
    return state_.target;
}

void Painter::DrawLayer(Texture* layer, Renderer::Blend blend) {
    Mesh mesh;
    mesh.AddQuad({{}, frameSize_});
    batch_.Add(mesh, {}, {}, {layer, {0, 0}, {1, 1}}, blend);
}

void Painter::SetTarget(Texture* target) {
    batch_.Flush();
    recording_.SetTarget(target);
    state_.target = target;
}

/// The pixels per unit to rasterise at, along each axis of the present space.
Vec2 Painter::RasterScale() const {
    const float rest = state_.restScale;
    return Vec2{SteppedZoom(state_.transform.xAxis.Length() / rest),
                SteppedZoom(state_.transform.yAxis.Length() / rest)} *
           rest;
}

/// Whole pixels; fewer for something blown up far beyond the frame.
Vec2 Painter::Affordable(Vec2 pixels) const {
    const float largestArea = std::max(3 * frameSize_.x * frameSize_.y, kFewestCachedPixels / 4);
    const float shrink = std::min({1.f, kLongestRasterSide / std::max(pixels.x, pixels.y),
                                   std::sqrt(largestArea / (pixels.x * pixels.y))});
    return {std::max(1.f, std::floor(pixels.x * shrink)), std::max(1.f, std::floor(pixels.y * shrink))};
}

TextureCache::Region Painter::Disc(int diameter) {
    return cache_.Get({Kind::Disc, 0, diameter, diameter}, 0, [&] { return PaintDisc(diameter); });
}

bool Painter::Shows(Rect rect, Color color) const {
    const Affine& transform = state_.transform;
    const bool hasArea =
        rect.Size().x > 0 && rect.Size().y > 0 && std::isnormal(Cross(transform.xAxis, transform.yAxis));
    return color.a > 0 && hasArea && !batch_.Hides(rect, transform);
}

void Painter::Add(const Mesh& mesh, Color tint, const TextureCache::Region& region) {
    if (ahead_) return;
    batch_.Add(mesh, state_.transform, tint.WithAlpha(tint.a * state_.opacity), region, state_.blend);
}

}  // namespace tricklet
