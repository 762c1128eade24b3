#include "engine/draw/FrameRecording.h"

#include <cmath>

#include "engine/Log.h"

namespace tricklet {
namespace {

using Vertex = Renderer::Vertex;

/// Past this share of the frame, drawing it whole costs no more than drawing its parts.
constexpr double kMostDrawnInParts = 0.5;
/// Each part costs a draw call more for each draw that reaches it. Parts that would waste fewer pixels by
/// being one are one.
constexpr long long kPartCost = 32LL * 32;
/// Beyond so many parts the closest are joined.
constexpr std::size_t kMostParts = 8;

bool Same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Of two triangles.
bool Same(const Vertex* a, const Vertex* b) {
    return Same(a[0], b[0]) && Same(a[1], b[1]) && Same(a[2], b[2]);
}

/// The rectangle that holds these points of `scale` units a pixel, one pixel wider on every side for
/// rounding and, in a texture, for filtering. None when it is empty or not a number.
std::optional<PixelRect> Around(const Vertex* vertices, std::size_t count, Vec2 Vertex::*point, Vec2 scale) {
    Vec2 low = (vertices->*point), high = low;
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 p = vertices[i].*point;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    low = {std::floor(low.x * scale.x) - 1, std::floor(low.y * scale.y) - 1};
    high = {std::ceil(high.x * scale.x) + 1, std::ceil(high.y * scale.y) + 1};
    // Written so that a coordinate that is not a number fails too.
    constexpr float kFar = 1 << 24;
    const bool near = low.x > -kFar && low.y > -kFar && high.x < kFar && high.y < kFar;
    if (!near) return std::nullopt;
    return PixelRect{int(low.x), int(low.y), int(high.x - low.x), int(high.y - low.y)};
}

PixelRect Within(const PixelRect& rect, const PixelRect& frame) {
    const int left = std::max(rect.x, frame.x), top = std::max(rect.y, frame.y);
    return {left, top, std::min(rect.x + rect.width, frame.x + frame.width) - left,
            std::min(rect.y + rect.height, frame.y + frame.height) - top};
}

/// What drawing two rectangles as one draws in vain.
long long Waste(const PixelRect& a, const PixelRect& b) { return a.Union(b).Area() - a.Area() - b.Area(); }

}  // namespace

/// The rectangles of a frame where it differs from the frame before it in the same target.
class FrameRecording::Differences {
public:
    Differences(const Commands& before, const Commands& now, const std::vector<Rewritten>& rewritten,
                Vec2 size)
        : before_(before),
          now_(now),
          rewritten_(rewritten),
          frame_{0, 0, int(size.x), int(size.y)},
          size_(size) {}

    /// None when the two frames are not alike enough to compare, or differ nearly everywhere.
    std::optional<std::vector<PixelRect>> Find() {
        if (!Compare()) return std::nullopt;
        Join();
        long long area = 0;
        for (const PixelRect& rect : rects_) area += rect.Area();
        if (double(area) > kMostDrawnInParts * double(frame_.Area())) return std::nullopt;
        return std::move(rects_);
    }

private:
    bool Compare() {
        if (before_.list.size() != now_.list.size()) return false;
        std::vector<Texture*> layers;
        for (std::size_t i = 0; i < now_.list.size(); ++i) {
            const Command &was = before_.list[i], &is = now_.list[i];
            if (was.kind != is.kind || was.texture != is.texture || was.blend != is.blend) return false;
            switch (is.kind) {
                case Command::Kind::SetTarget:
                    // The first target is the one that keeps the frame; the others are its layers.
                    if (i > 0 && is.texture != now_.list.front().texture) layers.push_back(is.texture);
                    break;
                case Command::Kind::Clear:
                    if (was.color != is.color) return false;
                    break;
                case Command::Kind::Draw:
                    // A layer is drawn again where it changed, so it must be shown where it was drawn.
                    if (std::ranges::find(layers, is.texture) != layers.end() && !ShowsInPlace(is))
                        return false;
                    if (!CompareDraws(was, is)) return false;
                    break;
            }
        }
        return true;
    }

    bool ShowsInPlace(const Command& draw) const {
        const auto vertices = std::span(now_.vertices).subspan(draw.first, draw.count);
        return std::ranges::all_of(vertices, [&](const Vertex& vertex) {
            constexpr float kSlack = 1e-3f;
            return std::abs(vertex.uv.x * size_.x - vertex.position.x) < kSlack &&
                   std::abs(vertex.uv.y * size_.y - vertex.position.y) < kSlack;
        });
    }

    /// Adds the triangles that differ. Where both draws have as many, they are compared in pairs;
    /// otherwise all that lie between the first and the last that differ.
    bool CompareDraws(const Command& was, const Command& is) {
        const Vertex* old = &before_.vertices[was.first];
        const Vertex* now = &now_.vertices[is.first];
        const std::size_t oldCount = was.count / 3, nowCount = is.count / 3,
                          fewer = std::min(oldCount, nowCount);
        std::size_t same = 0, sameAtEnd = 0;
        while (same < fewer && Same(old + 3 * same, now + 3 * same)) ++same;
        while (same + sameAtEnd < fewer &&
               Same(old + 3 * (oldCount - 1 - sameAtEnd), now + 3 * (nowCount - 1 - sameAtEnd))) {
            ++sameAtEnd;
        }
        for (std::size_t i = same; i < oldCount - sameAtEnd; ++i) {
            if (oldCount == nowCount && Same(old + 3 * i, now + 3 * i)) continue;
            if (!AddTriangle(old + 3 * i)) return false;
        }
        for (std::size_t i = same; i < nowCount - sameAtEnd; ++i) {
            if (oldCount == nowCount && Same(old + 3 * i, now + 3 * i)) continue;
            if (!AddTriangle(now + 3 * i)) return false;
        }
        return AddRewritten(is);
    }

    /// Adds the triangles that show texels written since the frame before.
    bool AddRewritten(const Command& draw) {
        if (!draw.texture) return true;
        const Texture& texture = *draw.texture;
        const Vec2 texels{float(texture.Width()), float(texture.Height())};
        bool found = false;
        for (const Rewritten& rewritten : rewritten_) found = found || rewritten.texture == draw.texture;
        if (!found) return true;
        for (std::size_t i = 0; i < draw.count; i += 3) {
            const Vertex* triangle = &now_.vertices[draw.first + i];
            const std::optional<PixelRect> read = Around(triangle, 3, &Vertex::uv, texels);
            if (!read) return false;
            for (const Rewritten& rewritten : rewritten_) {
                if (rewritten.texture != draw.texture || !rewritten.texels.Overlaps(*read)) continue;
                if (!AddTriangle(triangle)) return false;
                break;
            }
        }
        return true;
    }

    bool AddTriangle(const Vertex* triangle) {
        const std::optional<PixelRect> covered = Around(triangle, 3, &Vertex::position, {1, 1});
        if (!covered) return false;
        Add(Within(*covered, frame_));
        return true;
    }

    /// Joins the rectangle to one that it overlaps or is close to, and that one to the others in turn, so
    /// that no two overlap.
    void Add(PixelRect rect) {
        if (rect.IsEmpty()) return;
        for (;;) {
            const auto near = std::ranges::find_if(
                rects_, [&](const PixelRect& r) { return r.Overlaps(rect) || Waste(r, rect) <= kPartCost; });
            if (near == rects_.end()) break;
            rect = rect.Union(*near);
            rects_.erase(near);
        }
        rects_.push_back(rect);
    }

    /// Joins the closest two until there are few enough.
    void Join() {
        while (rects_.size() > kMostParts) {
            std::pair<std::size_t, std::size_t> closest{0, 1};
            for (std::size_t i = 0; i < rects_.size(); ++i) {
                for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                    if (Waste(rects_[i], rects_[j]) < Waste(rects_[closest.first], rects_[closest.second]))
                        closest = {i, j};
                }
            }
            const PixelRect joined = rects_[closest.first].Union(rects_[closest.second]);
            rects_.erase(rects_.begin() + std::ptrdiff_t(closest.second));
            rects_.erase(rects_.begin() + std::ptrdiff_t(closest.first));
            Add(joined);
        }
    }

    const Commands& before_;
    const Commands& now_;
    const std::vector<Rewritten>& rewritten_;
    PixelRect frame_;
    Vec2 size_;
    std::vector<PixelRect> rects_;
};

void FrameRecording::SetTarget(Texture* target) {
    frame_.list.push_back({.kind = Command::Kind::SetTarget, .texture = target});
}

void FrameRecording::Clear(Color color) {
    frame_.list.push_back({.kind = Command::Kind::Clear, .color = color});
}

void FrameRecording::Draw(Texture* texture, std::span<const Renderer::Vertex> vertices,
                          Renderer::Blend blend) {
    if (vertices.empty()) return;
    frame_.list.push_back({.kind = Command::Kind::Draw,
                           .texture = texture,
                           .blend = blend,
                           .first = frame_.vertices.size(),
                           .count = vertices.size()});
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
}

void FrameRecording::Write(Texture& texture, int x, int y, Bitmap bitmap) {
    if (followsRewrites_) rewritten_.push_back({&texture, {x, y, bitmap.width, bitmap.height}});
    writings_.push_back({&texture, x, y, std::move(bitmap)});
}

void FrameRecording::Play(Renderer& renderer) {
    // Whatever happens, the next frame starts afresh.
    struct Forget {
        FrameRecording& recording;
        ~Forget() { recording.Forget(); }
    } forget{*this};

    PlayWritings();
    PlayCommands(renderer, {});
}

std::vector<PixelRect> FrameRecording::PlayChanges(Renderer& renderer, Vec2 size, Shown& shown) {
    struct Forget {
        FrameRecording& recording;
        ~Forget() { recording.Forget(); }
    } forget{*this};

    std::optional<std::vector<PixelRect>> parts;
    if (shown.size_ == size) parts = Differences(shown.frame_, frame_, rewritten_, size).Find();
    // Until it has all been drawn, the target shows neither frame.
    shown.Forget();
    rewritten_.clear();
    followsRewrites_ = true;

    PlayWritings();
    if (!parts) PlayCommands(renderer, {});
    if (parts && !parts->empty()) PlayCommands(renderer, *parts);
    std::swap(shown.frame_, frame_);
    shown.size_ = size;
    return parts ? std::move(*parts) : std::vector<PixelRect>{{0, 0, int(size.x), int(size.y)}};
}

void FrameRecording::PlayWritings() {
    // Each bitmap goes as soon as its texture has it, rather than with the frame.
    for (Writing& writing : writings_) {
        writing.texture->Write(writing.x, writing.y, writing.bitmap);
        writing.bitmap = {};
    }
}

void FrameRecording::PlayCommands(Renderer& renderer, std::span<const PixelRect> parts) const {
    // Each command is played in each part that it reaches, clipped to it, in one pass: software GL would
    // finish the frame at every change of target, and a pass for each part would change targets as often.
    struct Clip {
        Renderer& renderer;
        std::span<const PixelRect> parts;
        std::optional<std::size_t> part;

        void To(std::size_t next) {
            if (part != next) renderer.SetClip(parts[next]);
            part = next;
        }
        ~Clip() {
            if (part) Guarded([&] { renderer.SetClip(std::nullopt); });
        }
    } clip{renderer, parts, std::nullopt};
    for (const Command& command : frame_.list) {
        const auto vertices = std::span(frame_.vertices).subspan(command.first, command.count);
        switch (command.kind) {
            case Command::Kind::SetTarget: renderer.SetTarget(command.texture); break;
            case Command::Kind::Clear:
                if (parts.empty()) renderer.Clear(command.color);
                for (std::size_t part = 0; part < parts.size(); ++part) {
                    clip.To(part);
                    renderer.Clear(command.color);
                }
                break;
            case Command::Kind::Draw: {
                if (parts.empty()) {
                    renderer.Draw(command.texture, vertices, command.blend);
                    break;
                }
                const auto reach = Around(vertices.data(), vertices.size(), &Vertex::position, {1, 1});
                for (std::size_t part = 0; part < parts.size(); ++part) {
                    if (reach && !reach->Overlaps(parts[part])) continue;
                    clip.To(part);
                    renderer.Draw(command.texture, vertices, command.blend);
                }
                break;
            }
        }
    }
}

void FrameRecording::Forget() {
    writings_.clear();
    frame_.list.clear();
    frame_.vertices.clear();
}

}  // namespace tricklet
