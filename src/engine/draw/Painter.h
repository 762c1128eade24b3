#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/draw/Sprite.h"
#include "engine/draw/TriangleBatch.h"
#include "engine/draw/Typesetter.h"

namespace tricklet {

class Graphic;

/// Draws frames. A frame starts in the space of its pixels, origin bottom left and y up; a graphic is
/// drawn in its node's own space.
class Painter {
public:
    /// Throws when the engine has no renderer.
    static Painter& I() { return Shared<Painter>(); }
    /// Null when the engine has nothing to draw with.
    static Painter* IfDrawing();
    Painter();

    /// How much of its target a frame draws.
    enum class Redraw {
        All,
        /// Only the rectangles where it differs from the last frame drawn so, which the target still shows
        /// unless it is another target or `ForgetShown` has been called.
        Changes
    };

    /// Clears the target (null is the window), which is `size` pixels, and lets `draw` fill it.
    void Frame(Texture* target, Vec2 size, Color background, const std::function<void()>& draw,
               Redraw redraw = Redraw::All);
    /// The rectangles that the last frame drew, in pixels from the top left of its target; none when it
    /// changed nothing.
    const std::vector<PixelRect>& Drawn() const { return drawn_; }
    /// The target of the frames drawn with `Redraw::Changes` has lost what they showed.
    void ForgetShown() { shown_.Forget(); }

    /// The phone's screen, stretched over `viewport`.
    void DrawScreen(Rect viewport);
    /// The part `area` of the screen, stretched over `viewport`, with nothing in it but `root` and below.
    void DrawView(const Node& root, Rect area, Rect viewport);
    /// The world root through the camera. Only within a view.
    void DrawWorld();

    void FillRect(Rect rect, Color color, float radius = 0);
    void DrawSprite(const Sprite& sprite, Rect rect, Color tint = {});
    /// Without a sprite the mesh is filled with the tint. `shownSize` is the size that the whole picture
    /// would have on the mesh: it is rasterised for that.
    void DrawMesh(const Mesh& mesh, const Sprite& sprite, Vec2 shownSize, Color tint = {},
                  bool greyscale = false);
    /// `corner` is the top left of the block.
    void DrawText(const TypesetText& text, Vec2 corner, const TextInk& ink);
    /// A plain text, centred and wrapped in `box`.
    void DrawLabel(std::string text, Rect box, float fontSize, Color color);

    /// Lets `draw` work in a space that lies in the present one as `transform` says.
    void Transformed(const Affine& transform, const std::function<void()>& draw);
    /// Keeps only what lies inside.
    void Clipped(Rect rect, const std::function<void()>& draw);
    void Clipped(std::initializer_list<HalfPlane> planes, const std::function<void()>& draw);
    /// Keeps what `draw` draws as far as what `shape` draws within `rect` is opaque. `shape` draws each
    /// pixel once at most. Upright, it costs a layer and a change of target there and back; slanting, two.
    void Masked(Rect rect, const std::function<void()>& shape, const std::function<void()>& draw);

    /// Has workers start now on the pictures of `node` and of what lies below it, at the sizes at which a
    /// frame of the screen like the last one would draw them where they are, so that the frame which first
    /// shows them waits less. For a picture that is about to come into view, between frames too.
    void RasteriseAhead(const Node& node);

    const TextureCache& Cache() const { return cache_; }
    /// A target to draw a frame off the screen into: the same one while the size stays, as a window keeps
    /// its own, since making one costs software GL a good part of a frame.
    Texture* OffscreenTarget(Vec2 size);

private:
    struct State {
        /// To the frame's pixels: from the present space, from the screen, and from the tree being drawn.
        Affine transform, screen, tree;
        /// The pixels that a unit takes on a node that is not scaled.
        float restScale = 1;
        float opacity = 1;
        Renderer::Blend blend = Renderer::Blend::Over;
        Texture* target = nullptr;
        std::size_t layersInUse = 0;
    };
    class Scope;

    void DrawNode(const Node& node);
    /// Finds the last graphic below `node` that hides all of `shown`, a rectangle of the target, in
    /// `cover`. `opacity` is that of the node's parent.
    void FindCover(const Node& node, float opacity, Rect shown, const Graphic*& cover) const;
    void MaskedUpright(Rect rect, const std::function<void()>& shape, const std::function<void()>& draw);
    void DrawLayer(Texture* layer, Renderer::Blend blend);
    Texture* BeginLayer();
    void SetTarget(Texture* target);
    Vec2 RasterScale() const;
    Vec2 Affordable(Vec2 pixels) const;
    TextureCache::Region Disc(int diameter);
    bool Shows(Rect rect, Color color) const;
    void Add(const Mesh& mesh, Color tint, const TextureCache::Region& region);

    Renderer& renderer_;
    FrameRecording recording_;
    FrameRecording::Shown shown_;
    Texture* shownTarget_ = nullptr;
    std::vector<PixelRect> drawn_;
    TextureCache cache_;
    TriangleBatch batch_;
    State state_;
    Vec2 frameSize_;
    std::vector<std::unique_ptr<Texture>> layers_;
    std::unique_ptr<Texture> offscreen_;
    Vec2 offscreenSize_;
    /// While set, the view is drawn beneath this graphic, and nothing else is drawn until it is.
    const Graphic* cover_ = nullptr;
    /// The last screen's space, for `RasteriseAhead`.
    std::optional<std::pair<Affine, float>> screen_;
    /// While set, pictures are only rasterised ahead, and nothing is drawn.
    bool ahead_ = false;
    /// Pictures that failed to rasterise. A picture that grows is asked for at every size on its way, and
    /// one error is enough.
    std::unordered_set<std::uint64_t> brokenPictures_;
};

}  // namespace tricklet
