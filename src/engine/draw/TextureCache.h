#pragma once

#include <functional>
#include <list>
#include <map>

#include "engine/Workers.h"
#include "engine/draw/FrameRecording.h"

namespace tricklet {

/// Keeps rasterised pictures and texts in the renderer. Small ones share pages, so that a whole screen
/// takes few draw calls. What has not been drawn for longest goes when the cache is over its budget.
class TextureCache {
public:
    struct Key {
        enum class Kind { Disc, Picture, GreyPicture, Text };

        Kind kind;
        std::uint64_t id;
        int width, height;
        /// Tells apart forms of one thing that have the same size.
        std::uint64_t variant = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// Where a bitmap lies in a texture, in fractions of the texture from its top left.
    struct Region {
        Texture* texture = nullptr;
        Vec2 origin, size;
    };

    /// Making pixels that a worker can do. It must need nothing of the engine.
    using Work = std::function<Bitmap()>;

    TextureCache(Renderer& renderer, FrameRecording& recording)
        : renderer_(renderer), recording_(recording), workers_(Workers::UsualCount()) {}

    /// Calls `make` when the key or the revision is new, and has the recording put the bitmap in place. If
    /// `make` throws, the error is logged and the region is transparent. The region holds until the frame
    /// ends.
    Region Get(const Key& key, std::uint32_t revision, const std::function<Bitmap()>& make);
    /// The same, but `plan` only gives the work, and one of the cache's workers does it while the frame is
    /// built, beside the others that the frame needs. If either throws, `failed` is called too.
    Region GetLater(const Key& key, std::uint32_t revision, const std::function<Work()>& plan,
                    const std::function<void()>& failed);
    /// Has a worker start on what a frame soon is to ask `GetLater` for, even between frames; that frame then
    /// waits only for what is left of it. Nothing is done when the cache holds it, at that size or up to
    /// twice it, and what no frame asks for goes after a while.
    void Ahead(const Key& key, std::uint32_t revision, const std::function<Work()>& plan);
    /// Waits for the workers, and has the recording put what they made in place. Before the frame is played.
    void Settle();
    /// The same thing, already held at up to twice the size of `key` along each axis and drawn smaller, so
    /// that a picture which shrinks and grows again is not rasterised at every step on the way.
    std::optional<Region> GetLarger(const Key& key, std::uint32_t revision);
    /// Frees textures until they hold at most `budget` pixels, as far as this frame did not need them.
    void EndFrame(std::size_t budget);

    /// How many pixels all textures have, the spare page's among them, and how often something has been
    /// rasterised.
    std::size_t Pixels() const;
    int Misses() const { return misses_; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        int top, height, filled;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        int width, height;
        std::vector<Shelf> shelves;
        std::uint64_t lastFrame = 0;
    };
    struct Entry {
        Page* page;
        int x, y;
        std::optional<std::uint32_t> revision;
        std::uint64_t lastFrame = 0;
    };

    /// What a worker is making for this frame.
    struct Making {
        Entry entry;
        int width, height;
        std::future<Bitmap> bitmap;
        std::function<void()> failed;
    };

    /// What a worker is making before a frame has asked for it.
    struct Early {
        Key key;
        std::uint32_t revision;
        std::future<Bitmap> bitmap;
        std::uint64_t frame;
    };

    /// Finds the key's entry, or makes one, and says whether it needs new pixels.
    std::pair<Entry&, bool> Find(const Key& key, std::uint32_t revision);
    std::map<Key, Entry>::iterator FindLarger(const Key& key, std::uint32_t revision);
    Region Use(const Key& key, Entry& entry);
    Entry Allocate(int width, int height);
    static std::optional<Entry> AllocateOn(Page& page, int width, int height);

    Renderer& renderer_;
    FrameRecording& recording_;
    std::list<Page> pages_;
    /// A shared page's texture, kept when its page is freed for the next page to have. Software GL clears a
    /// new texture, and this machine's fresh memory is dear: making one cost milliseconds of a frame.
    std::unique_ptr<Texture> sparePage_;
    std::map<Key, Entry> entries_;
    std::vector<Making> making_;
    std::vector<Early> early_;
    Workers workers_;
    std::uint64_t frame_ = 1;
    std::size_t pixelsInFrame_ = 0;
    int misses_ = 0;
};

}  // namespace tricklet
