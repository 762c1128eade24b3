#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"

namespace tricklet {

class Picture;

/// A picture: SVG, PNG or JPEG. Cheap to copy; copies are the same picture. As a field it is an address.
class Sprite {
public:
    Sprite() = default;
    /// Throws an `Error` that names the file when it is missing or is no picture. Of an SVG only the
    /// size is read: a fault further in is found by `Validate`, or logged when it is first drawn.
    static Sprite Load(std::string_view address);
    /// From a downloaded PNG or JPEG file. Throws when it is neither, broken or absurdly large.
    static Sprite FromBytes(std::string_view bytes);

    explicit operator bool() const { return picture_ != nullptr; }
    /// Empty for a picture that came from no file.
    const std::string& Address() const;
    /// The file's name without folder and extension.
    std::string Name() const;
    /// Its own size in canvas units.
    Vec2 Size() const;
    /// Throws an `Error` that names the file and the place when the picture can't be drawn.
    void Validate() const;
    bool operator==(const Sprite&) const = default;

protected:
    std::shared_ptr<Picture> picture_;

private:
    friend class Painter;
    friend class WritableSprite;
};

void Read(const FieldValue& value, Sprite& out);

/// A sprite whose texels can be changed: a scratch card, a drawing board. They count from the lower left.
class WritableSprite : public Sprite {
public:
    WritableSprite() = default;
    WritableSprite(int width, int height, Color fill = {});
    /// Starts as `source` stretched to that size.
    WritableSprite(int width, int height, const Sprite& source);
    struct Copy {
        int width, height;
        Sprite source;
    };
    /// Each as the constructor above makes it, rasterised side by side: all but the first on threads of
    /// their own.
    static std::vector<WritableSprite> Copies(std::span<const Copy> copies);
    /// The same picture, if it is one of these; none for a picture from a file.
    static std::optional<WritableSprite> Of(const Sprite& sprite);

    /// Outside the picture: the nearest texel.
    Color Texel(int x, int y) const;
    /// Outside the picture: does nothing.
    void SetTexel(int x, int y, Color color);
    /// Shows what has been written.
    void Upload();
};

/// A folder of pictures, by name. As a field it is the folder's address.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string folder) : folder_(std::move(folder)) {}
    /// As an asset: throws when the folder holds no pictures.
    static SpriteAtlas Load(std::string_view folder);

    explicit operator bool() const { return !folder_.empty(); }
    /// The name has no extension. Empty when there is no such picture.
    Sprite Find(std::string_view name) const;

private:
    std::string folder_;
};

void Read(const FieldValue& value, SpriteAtlas& out);

}  // namespace tricklet
