#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace tricklet {

inline constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0, y = 0;

    float Length() const { return std::hypot(x, y); }
    /// The same direction at length 1; zero stays zero.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
    /// Degrees anticlockwise from the x axis, -180 to 180.
    float Angle() const { return std::atan2(y, x) * kDegreesPerRadian; }
    /// Turned anticlockwise.
    Vec2 Rotated(float degrees) const;

    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    bool operator==(const Vec2&) const = default;
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// The shortest turn from one direction to another in degrees, anticlockwise positive.
inline float SignedAngle(Vec2 from, Vec2 to) { return Vec2{Dot(from, to), Cross(from, to)}.Angle(); }
/// Whether the direction runs along one of the axes, as far as a float can tell.
inline bool IsLevelOrPlumb(Vec2 direction) {
    return std::min(std::abs(direction.x), std::abs(direction.y)) <= 1e-4f * direction.Length();
}

/// A sensor reading in the phone's frame: x to the right, y to the top, z out of the screen.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
};

/// Lower left and upper right corners.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    /// The nearest point inside.
    Vec2 Clamp(Vec2 p) const {
        return {std::min(std::max(p.x, min.x), max.x), std::min(std::max(p.y, min.y), max.y)};
    }
    bool operator==(const Rect&) const = default;
};

/// Margins inside a rectangle. Templates write one number, or [left, bottom, right, top].
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Insets&) const = default;
};

/// Channels from 0 to 1, alpha not premultiplied. White by default, which as a tint changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

/// Maps one space into another: the images of its two axes and of its origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    /// Scales, then turns, then moves.
    static Affine FromPose(Vec2 position, float degrees, Vec2 scale);
    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    /// None when a scale is zero.
    std::optional<Affine> Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// Whether it keeps every rectangle's sides along the axes: no turn but by right angles, no slant.
    bool KeepsUpright() const { return IsLevelOrPlumb(xAxis) && IsLevelOrPlumb(yAxis); }
    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

/// Not clamped: `t` beyond 0 to 1 overshoots.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// At most `step` nearer to `to`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

/// The same direction, from 0 up to 360.
inline float WrapDegrees(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360, 360.f); }

}  // namespace tricklet
