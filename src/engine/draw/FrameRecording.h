#pragma once

#include <vector>

#include "engine/draw/Renderer.h"

namespace tricklet {

/// Holds a frame's drawing back until every picture it shows is in its texture. Software GL finishes all
/// that has been drawn before it lets a texture that the frame uses change, so a picture rasterised halfway
/// through a frame would cost a second pass over it.
///
/// A frame played into a target that keeps its pixels can instead be compared with the frame before it
/// there, and only the rectangles in which the two differ drawn: a pulsing button then costs its own few
/// pixels, not the screen's.
class FrameRecording {
public:
    /// What a target shows: the frame last played into it with `PlayChanges`.
    class Shown;

    void SetTarget(Texture* target);
    void Clear(Color color);
    void Draw(Texture* texture, std::span<const Renderer::Vertex> vertices, Renderer::Blend blend);
    /// Pixels to put into a texture before anything is drawn. The bitmap is kept until then.
    void Write(Texture& texture, int x, int y, Bitmap bitmap);

    /// Writes first, then draws, and forgets it all.
    void Play(Renderer& renderer);
    /// The same for a frame of `size` pixels whose first target still shows what `shown` holds, which then
    /// holds this frame: only the rectangles where the two differ are drawn, each with every command that
    /// reaches it. Returns them, none when nothing changed; the whole frame when `shown` is of another
    /// target or size, or forgotten.
    std::vector<PixelRect> PlayChanges(Renderer& renderer, Vec2 size, Shown& shown);

private:
    struct Command {
        enum class Kind { SetTarget, Clear, Draw };

        Kind kind;
        Texture* texture = nullptr;
        Color color;
        Renderer::Blend blend = Renderer::Blend::Over;
        /// Into the frame's vertices.
        std::size_t first = 0, count = 0;
    };
    struct Commands {
        std::vector<Command> list;
        std::vector<Renderer::Vertex> vertices;
    };
    struct Writing {
        Texture* texture;
        int x, y;
        Bitmap bitmap;
    };
    /// Texels that have been written.
    struct Rewritten {
        Texture* texture;
        PixelRect texels;
    };
    class Differences;

    void PlayWritings();
    /// Only these rectangles of the frame, which do not overlap; none is all of it.
    void PlayCommands(Renderer& renderer, std::span<const PixelRect> parts) const;
    void Forget();

    Commands frame_;
    std::vector<Writing> writings_;
    /// What has been written into textures since the last frame played with `PlayChanges`, in any frame:
    /// a capture in between may put another picture where the shown frame has one.
    std::vector<Rewritten> rewritten_;
    bool followsRewrites_ = false;
};

class FrameRecording::Shown {
public:
    /// The target has lost it: the next frame there is drawn whole.
    void Forget() { size_.reset(); }

private:
    friend class FrameRecording;

    Commands frame_;
    std::optional<Vec2> size_;
};

}  // namespace tricklet
