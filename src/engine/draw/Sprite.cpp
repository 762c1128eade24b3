/*
 * Hands out sprites, which are handles to shared pictures, and lets game code write the texels of
 * some. Sprites loaded by address share one picture through a map, while those made from bytes or
 * as writable copies get their own. Texels set through a writable sprite are shown only after an
 * upload. An atlas is just a folder name whose pictures are loaded when asked for.
 */
#include "engine/draw/Sprite.h"

#include <array>
#include <future>
#include <map>

#include "engine/Shared.h"
#include "engine/assets/Content.h"
#include "engine/draw/Picture.h"

namespace tricklet {
namespace {

struct LoadedPictures {
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> byAddress;
};

// The cast is unchecked: it relies on a writable sprite holding nothing but a WritablePicture,
// which its constructors, Copies and Of see to.
WritablePicture& Writable(const std::shared_ptr<Picture>& picture) {
    if (!picture) throw Error("an empty sprite has no texels");
    return static_cast<WritablePicture&>(*picture);
}

}  // namespace

Sprite Sprite::Load(std::string_view address) {
    auto& loaded = Shared<LoadedPictures>().byAddress;
    auto found = loaded.find(address);
    // FromFile runs before anything is inserted, so a file that fails leaves no entry and is tried
    // again next time.
    if (found == loaded.end()) found = loaded.emplace(address, Picture::FromFile(std::string(address))).first;
    Sprite sprite;
    sprite.picture_ = found->second;
    return sprite;
}

Sprite Sprite::FromBytes(std::string_view bytes) {
    Sprite sprite;
    sprite.picture_ = Picture::FromBytes(bytes);
    return sprite;
}

const std::string& Sprite::Address() const {
    static const std::string kNone;
    return picture_ ? picture_->address : kNone;
}

std::string Sprite::Name() const { return std::filesystem::path(Address()).stem().string(); }

Vec2 Sprite::Size() const { return picture_ ? picture_->size : Vec2{}; }

// Loading an SVG takes only its size from the file, so faults in the drawing itself come out when
// it is rasterised, here at a small size.
void Sprite::Validate() const {
    if (picture_) picture_->Rasterise(8, 8);
}

void Read(const FieldValue& value, Sprite& out) {
    const std::string address = value.Address();
    try {
        out = Sprite::Load(address);
    } catch (const Error& error) {
        value.Fail(error.what());
    }
}

WritableSprite::WritableSprite(int width, int height, Color fill) {
    if (width < 1 || height < 1) throw Error("a sprite can't be {} by {} texels", width, height);
    picture_ = std::make_shared<WritablePicture>(width, height, fill);
}

WritableSprite::WritableSprite(int width, int height, const Sprite& source)
    : WritableSprite(std::move(Copies(std::array{Copy{width, height, source}}).front())) {}

std::vector<WritableSprite> WritableSprite::Copies(std::span<const Copy> copies) {
    // The file is read here; the rest may run anywhere.
    const auto starting = [](const Copy& copy) {
        if (copy.width < 1 || copy.height < 1)
            throw Error("a sprite can't be {} by {} texels", copy.width, copy.height);
        return [rasterising = copy.source.picture_->Rasterising(copy.width, copy.height)] {
            return WritablePicture::Starting(rasterising());
        };
    };
    std::vector<std::future<WritablePicture::Start>> others;
    // The first copy is left to the calling thread, which would otherwise just wait. The min keeps
    // subspan within an empty list.
    for (const Copy& copy : copies.subspan(std::min<std::size_t>(1, copies.size()))) {
        if (copy.source) others.push_back(std::async(std::launch::async, starting(copy)));
    }
    std::vector<WritableSprite> made;
    for (std::size_t i = 0, other = 0; i < copies.size(); ++i) {
        const Copy& copy = copies[i];
        if (!copy.source) {
            made.emplace_back(copy.width, copy.height);
            continue;
        }
        WritableSprite sprite;
        // Sources alone advance `other`: after a picture and an empty source, a third copy with a
        // picture takes others[0]. The WritablePicture is made on this thread because its
        // constructor raises a shared id counter without a lock. If get() rethrows, the remaining
        // futures wait for their work as they are destroyed.
        sprite.picture_ =
            std::make_shared<WritablePicture>(i == 0 ? starting(copy)() : others[other++].get());
        made.push_back(std::move(sprite));
    }
    return made;
}

// Shares the picture instead of copying it, so writes reach every sprite that holds it. An empty
// sprite gives none.
std::optional<WritableSprite> WritableSprite::Of(const Sprite& sprite) {
    if (!dynamic_cast<const WritablePicture*>(sprite.picture_.get())) return {};
    WritableSprite writable;
    writable.picture_ = sprite.picture_;
    return writable;
}

Color WritableSprite::Texel(int x, int y) const { return Writable(picture_).Texel(x, y); }

void WritableSprite::SetTexel(int x, int y, Color color) { Writable(picture_).SetTexel(x, y, color); }

void WritableSprite::Upload() { Writable(picture_).Upload(); }

// The first extension that exists wins, so an SVG hides a PNG of the same name.
Sprite SpriteAtlas::Find(std::string_view name) const {
    for (const char* extension : {"svg", "png", "jpg"}) {
        const std::string address = fmt::format("{}/{}.{}", folder_, name, extension);
        if (Content::Exists(address)) return Sprite::Load(address);
    }
    return {};
}

SpriteAtlas SpriteAtlas::Load(std::string_view folder) {
    if (Content::List(folder).empty()) throw Error("there are no pictures in \"{}\"", folder);
    return SpriteAtlas(std::string(folder));
}

void Read(const FieldValue& value, SpriteAtlas& out) {
    if (Content::List(value.Address()).empty())
        value.Fail("there are no pictures in \"" + value.Address() + "\"");
    out = SpriteAtlas(value.Address());
}

}  // namespace tricklet
