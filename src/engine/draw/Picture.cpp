#include "engine/draw/Picture.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/assets/Content.h"
#include "engine/draw/Rasteriser.h"

namespace tricklet {
namespace {

struct PictureIds {
    std::uint64_t last = 0;
};

Rasteriser* FindRasteriser() { return Engine::I().Setup().rasteriser; }

/// Stands in for pixels that the machine cannot make.
Bitmap White(int width, int height) {
    Bitmap bitmap = Bitmap::ForTexture(width, height);
    std::ranges::fill(bitmap.pixels, ToPixel({}));
    return bitmap;
}

/// `source` gives the bitmap on the thread that the work runs on. The rasteriser's calls may run on any.
template <class Source>
std::function<Bitmap()> Resizing(Source source, int width, int height) {
    Rasteriser* rasteriser = FindRasteriser();
    return [rasteriser, source = std::move(source), width, height] {
        return rasteriser ? rasteriser->Resize(source(), width, height) : White(width, height);
    };
}

/// The numbers in an attribute of a tag, up to the first thing that is none. A percentage is none.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    do {
        at = tag.find(name, at + 1);
    } while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])));

    std::vector<float> numbers;
    if (at == tag.npos) return numbers;
    std::string_view rest = tag.substr(at + name.size());
    for (;;) {
        rest.remove_prefix(std::min(rest.find_first_not_of("=\"', \t\r\n"), rest.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        rest.remove_prefix(end - rest.data());
        if (error != std::errc() || rest.starts_with('%')) return numbers;
        numbers.push_back(number);
    }
}

Vec2 SvgSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == svg.npos) throw Error("it has no <svg> element");
    const std::string_view tag = svg.substr(open, svg.find('>', open) - open);
    const auto width = AttributeNumbers(tag, "width"), height = AttributeNumbers(tag, "height");
    const auto viewBox = AttributeNumbers(tag, "viewBox");

    Vec2 size;
    if (viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    // Written so that a size that is not a number fails too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(size.x > 0 && size.y > 0)) throw Error("its <svg> element needs a width and height, or a viewBox");
    return size;
}

/// Runs `work`, adding the file's name to what it throws.
template <class Work>
auto Naming(const std::string& address, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error("the picture \"{}\" is broken: {}", address, error.what());
    }
}

/// Keeps nothing of its file, so that every picture of the game can stay loaded.
class SvgPicture final : public Picture {
public:
    using Picture::Picture;

    std::function<Bitmap()> Rasterising(int width, int height) const override {
        Rasteriser* rasteriser = FindRasteriser();
        if (!rasteriser) return [=] { return White(width, height); };
        return [rasteriser, svg = Content::Read(address), address = address, size = size, width, height] {
            return Naming(address, [&] { return rasteriser->DrawSvg(svg, size, width, height); });
        };
    }
};

class PixelPicture final : public Picture {
public:
    PixelPicture(std::string address, Bitmap bitmap)
        : Picture(std::move(address), {float(bitmap.width), float(bitmap.height)}),
          bitmap_(std::make_shared<const Bitmap>(std::move(bitmap))) {}

    Vec2 RasterSize(Vec2 wanted) const override { return Rect{{}, size}.Clamp(wanted); }
    std::function<Bitmap()> Rasterising(int width, int height) const override {
        return Resizing([bitmap = bitmap_]() -> const Bitmap& { return *bitmap; }, width, height);
    }

private:
    /// Shared with the work of rasterising it, which may outlast the picture.
    std::shared_ptr<const Bitmap> bitmap_;
};

Bitmap Decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        throw Error("it is neither PNG nor JPEG");
    return FindRasteriser() ? FindRasteriser()->Decode(bytes) : White(100, 100);
}

/// A colour as a texel that is not premultiplied: the same bytes as `ToPixel` gives its alpha and its colour.
std::uint32_t ToTexel(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(Clamp01(value) * 255));
    };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

/// The same as `ToPixel(Color::Hex(texel, alpha / 255.f))`, in whole numbers: a channel's product with the
/// alpha is never within 1/510 of halfway between two bytes, far more than the error of the floats.
std::uint32_t Premultiplied(std::uint32_t texel) {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0 || alpha == 255) return alpha ? texel : 0;
    const auto channel = [&](int shift) { return ((texel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Picture::Picture(std::string address, Vec2 size)
    : address(std::move(address)), size(size), id(++Shared<PictureIds>().last) {}

std::shared_ptr<Picture> Picture::FromFile(const std::string& address) {
    const std::string bytes = Content::Read(address);
    return Naming(address, [&]() -> std::shared_ptr<Picture> {
        if (address.ends_with(".svg")) return std::make_shared<SvgPicture>(address, SvgSize(bytes));
        return std::make_shared<PixelPicture>(address, Decode(bytes));
    });
}

std::shared_ptr<Picture> Picture::FromBytes(std::string_view bytes) {
    return std::make_shared<PixelPicture>("", Decode(bytes));
}

WritablePicture::WritablePicture(int width, int height, Color fill)
    : Picture("", {float(width), float(height)}), texels_(width, height), uploaded_(width, height) {
    std::ranges::fill(texels_.pixels, ToTexel(fill));
    std::ranges::fill(uploaded_.pixels, ToPixel(fill));
    touchedFrom_ = height;
}

WritablePicture::WritablePicture(Start start)
    : Picture("", {float(start.texels.width), float(start.texels.height)}),
      texels_(std::move(start.texels)),
      uploaded_(std::move(start.uploaded)) {
    if (uploaded_.width != texels_.width || uploaded_.height != texels_.height)
        throw Error("what is shown of a picture must be its size");
    touchedFrom_ = texels_.height;
}

WritablePicture::Start WritablePicture::Starting(const Bitmap& bitmap) {
    Start start{Bitmap(bitmap.width, bitmap.height), Bitmap(bitmap.width, bitmap.height)};
    // Pictures have long runs of one colour, and each colour is worked out once for its run.
    std::uint32_t last = 0, texel = ToTexel(Color::Hex(0, 0)), shown = 0;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        if (const std::uint32_t pixel = bitmap.pixels[i]; pixel != last) {
            last = pixel;
            texel = ToTexel(
                bitmap.ColorAt(static_cast<int>(i) % bitmap.width, static_cast<int>(i) / bitmap.width));
            shown = Premultiplied(texel);
        }
        start.texels.pixels[i] = texel;
        start.uploaded.pixels[i] = shown;
    }
    return start;
}

Color WritablePicture::Texel(int x, int y) const {
    const std::uint32_t texel = texels_.At(std::clamp(x, 0, texels_.width - 1),
                                           texels_.height - 1 - std::clamp(y, 0, texels_.height - 1));
    return Color::Hex(texel, (texel >> 24) / 255.f);
}

void WritablePicture::SetTexel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= texels_.width || y >= texels_.height) return;
    const int row = texels_.height - 1 - y;
    texels_.At(x, row) = ToTexel(color);
    Touch(row);
}

void WritablePicture::Upload() {
    if (touchedFrom_ < touchedTo_) {
        const auto from = static_cast<std::ptrdiff_t>(touchedFrom_) * texels_.width;
        const auto to = static_cast<std::ptrdiff_t>(touchedTo_) * texels_.width;
        std::transform(texels_.pixels.begin() + from, texels_.pixels.begin() + to,
                       uploaded_.pixels.begin() + from, Premultiplied);
    }
    touchedFrom_ = texels_.height;
    touchedTo_ = 0;
    ++revision;
    Scene::I().Changed();
}

std::function<Bitmap()> WritablePicture::Rasterising(int width, int height) const {
    // A copy, since game code may change the texels before the work is done.
    if (width == uploaded_.width && height == uploaded_.height) return [copy = uploaded_] { return copy; };
    return Resizing([copy = uploaded_]() -> const Bitmap& { return copy; }, width, height);
}

}  // namespace tricklet
