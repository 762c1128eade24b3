#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/draw/Bitmap.h"

namespace tricklet {

/// What a `Sprite` points to: something that can be turned into pixels.
class Picture {
public:
    Picture(std::string address, Vec2 size);
    virtual ~Picture() = default;

    /// Reads no more of the file than its size needs.
    static std::shared_ptr<Picture> FromFile(const std::string& address);
    static std::shared_ptr<Picture> FromBytes(std::string_view bytes);

    /// The size in pixels to rasterise at, when `wanted` would be ideal.
    virtual Vec2 RasterSize(Vec2 wanted) const { return wanted; }
    /// Does here what needs the engine, such as reading the file, and returns the rest of the work, which
    /// may run on any thread, even after the picture has gone. That throws an `Error` that names the file.
    virtual std::function<Bitmap()> Rasterising(int width, int height) const = 0;
    /// All of it at once.
    Bitmap Rasterise(int width, int height) const { return Rasterising(width, height)(); }

    const std::string address;
    const Vec2 size;
    /// No other picture of this engine has it.
    const std::uint64_t id;
    /// Rises when the pixels change.
    std::uint32_t revision = 0;
};

/// Texels that game code reads and writes. They count from the lower left.
class WritablePicture final : public Picture {
public:
    /// The texels and what is shown of them, whole.
    struct Start {
        Bitmap texels, uploaded;
    };

    WritablePicture(int width, int height, Color fill);
    /// Shown as it is.
    explicit WritablePicture(Start start);
    /// From a premultiplied bitmap whose top row is the picture's top, as `SetTexel` from each pixel's colour
    /// and `Upload` would have it. On any thread.
    static Start Starting(const Bitmap& bitmap);

    Color Texel(int x, int y) const;
    void SetTexel(int x, int y, Color color);
    /// Shows what has been written: the rows written since the last upload are premultiplied anew.
    void Upload();

    Vec2 RasterSize(Vec2) const override { return size; }
    std::function<Bitmap()> Rasterising(int width, int height) const override;

private:
    void Touch(int row) {
        touchedFrom_ = std::min(touchedFrom_, row);
        touchedTo_ = std::max(touchedTo_, row + 1);
    }

    /// Not premultiplied, so that a transparent texel keeps its colour.
    Bitmap texels_;
    Bitmap uploaded_;
    /// The rows of `texels_` written since the last upload, from the top; none when the first is past the
    /// last.
    int touchedFrom_ = 0, touchedTo_ = 0;
};

}  // namespace tricklet
