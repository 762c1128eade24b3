#pragma once

#include <vector>

#include "engine/draw/Renderer.h"

namespace tricklet {

/// Holds a frame's drawing back until every picture it shows is in its texture. Software GL finishes all
/// that has been drawn before it lets a texture that the frame uses change, so a picture rasterised halfway
/// through a frame would cost a second pass over it.
class FrameRecording {
public:
    void SetTarget(Texture* target);
    void Clear(Color color);
    void Draw(Texture* texture, std::span<const Renderer::Vertex> vertices, Renderer::Blend blend);
    /// Pixels to put into a texture before anything is drawn. The bitmap is kept until then.
    void Write(Texture& texture, int x, int y, Bitmap bitmap);

    /// Writes first, then draws, and forgets it all.
    void Play(Renderer& renderer);

private:
    struct Command {
        enum class Kind { SetTarget, Clear, Draw };

        Kind kind;
        Texture* texture = nullptr;
        Color color;
        Renderer::Blend blend = Renderer::Blend::Over;
        /// Into `vertices_`.
        std::size_t first = 0, count = 0;
    };
    struct Writing {
        Texture* texture;
        int x, y;
        Bitmap bitmap;
    };

    std::vector<Command> commands_;
    std::vector<Renderer::Vertex> vertices_;
    std::vector<Writing> writings_;
};

}  // namespace tricklet
