#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Fields.h"

namespace tricklet {

class Picture;

/// A picture: SVG, PNG or JPEG. Cheap to copy. As a field it is an address.
class Sprite {
public:
    Sprite() = default;
    /// Throws an `Error` that names the file when it is missing or broken.
    static Sprite Load(std::string_view address);

    explicit operator bool() const { return picture_ != nullptr; }
    /// Empty for a picture that came from no file.
    const std::string& Address() const;
    /// Its own size in canvas units.
    Vec2 Size() const;
    bool operator==(const Sprite&) const = default;

private:
    std::shared_ptr<Picture> picture_;
};

void Read(const FieldValue& value, Sprite& out);

}  // namespace tricklet
