/*
 * Turns vectors, reads colours written as text, and builds and inverts the maps between spaces.
 */
#include "engine/Math.h"

#include <charconv>

namespace tricklet {

Vec2 Vec2::Rotated(float degrees) const {
    if (degrees == 0) return *this;
    const float cos = std::cos(degrees / kDegreesPerRadian), sin = std::sin(degrees / kDegreesPerRadian);
    return {x * cos - y * sin, x * sin + y * cos};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return {};
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so any such character fails the
    // whole text.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    // "#FF000080" splits into FF0000 and 80, which is red at 128 / 255, about half opaque.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.f);
}

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Vec2{1, 0}.Rotated(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (std::abs(determinant) < 1e-12f) return {};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // `Direction` ignores the origin, so it can already be used while that is still zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace tricklet
