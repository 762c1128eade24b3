/*
 * Packs bitmaps into textures, finds them again by key and revision, and frees the pages that have
 * gone undrawn for longest. A frame asks for regions through Get, GetLater or GetLarger; Settle
 * then collects what the workers made, and EndFrame evicts and moves the frame count on. Settle
 * has to come before EndFrame, because work in progress points at pages that EndFrame may free.
 * Entries point at their pages too, which works because a list never moves its elements.
 */
#include "engine/draw/TextureCache.h"

#include <utility>

#include "engine/Log.h"

namespace tricklet {
namespace {

constexpr int kPageSide = 1024;
/// A bitmap with more pixels gets a texture to itself.
constexpr int kLargestShared = kPageSide * kPageSide / 8;
/// What was started ahead goes when no frame has asked for it in so many, or when there are more.
constexpr std::uint64_t kEarlyFrames = 600;
constexpr std::size_t kMostEarly = 8;

/// With its margin: in place, where the bitmap was made with room for it.
Bitmap WithMargin(Bitmap bitmap) {
    bitmap.AddMargin();
    return bitmap;
}

}  // namespace

// A new entry has no revision yet, so it counts as stale like an outdated one. The revision is set
// before the pixels exist: a second request in the same frame starts no second job, and a failed
// bitmap is not tried again until the revision changes.
std::pair<TextureCache::Entry&, bool> TextureCache::Find(const Key& key, std::uint32_t revision) {
    auto found = entries_.find(key);
    // Two more each way, for a margin of one pixel on every side.
    if (found == entries_.end()) found = entries_.emplace(key, Allocate(key.width + 2, key.height + 2)).first;
    Entry& entry = found->second;
    const bool stale = entry.revision != revision;
    if (stale) ++misses_;
    entry.revision = revision;
    return {entry, stale};
}

TextureCache::Region TextureCache::Get(const Key& key, std::uint32_t revision,
                                       const std::function<Bitmap()>& make) {
    auto [entry, stale] = Find(key, revision);
    if (stale) {
        std::optional<Bitmap> padded;
        Guarded([&] { padded = WithMargin(make()); });
        if (!padded) padded.emplace(key.width + 2, key.height + 2);
        recording_.Write(*entry.page->texture, entry.x, entry.y, std::move(*padded));
    }
    return Use(key, entry);
}

TextureCache::Region TextureCache::GetLater(const Key& key, std::uint32_t revision,
                                            const std::function<Work()>& plan,
                                            const std::function<void()>& failed) {
    auto [entry, stale] = Find(key, revision);
    // Work begun by Ahead serves only if the revision matches as well. It leaves the early list in
    // either case, even when the entry turns out to have its pixels already.
    const auto early = std::ranges::find_if(
        early_, [&](const Early& made) { return made.key == key && made.revision == revision; });
    std::future<Bitmap> started;
    if (early != early_.end()) {
        started = std::move(early->bitmap);
        early_.erase(early);
    }
    if (stale) {
        Making& making =
            making_.emplace_back(Making{entry, key.width, key.height, std::move(started), failed});
        // plan runs here on the calling thread, and just the work it returns goes to a worker. If
        // plan throws, the future stays invalid, which Settle treats as a failure.
        if (!making.bitmap.valid())
            Guarded([&] { making.bitmap = workers_.Run([work = plan()] { return WithMargin(work()); }); });
    }
    return Use(key, entry);
}

void TextureCache::Ahead(const Key& key, std::uint32_t revision, const std::function<Work()>& plan) {
    const auto held = entries_.find(key);
    if (held != entries_.end() && held->second.revision == revision) return;
    if (FindLarger(key, revision) != entries_.end()) return;
    // The revision is not compared, so one key has at most one early job at a time.
    if (std::ranges::any_of(early_, [&](const Early& made) { return made.key == key; })) return;
    Guarded([&] {
        auto bitmap = workers_.Run([work = plan()] { return WithMargin(work()); });
        early_.push_back({key, revision, std::move(bitmap), frame_});
    });
    // One job is added per call, so dropping the oldest is enough to keep to the limit.
    if (early_.size() > kMostEarly) early_.erase(early_.begin());
}

void TextureCache::Settle() {
    // The list is emptied first, so that a failed callback that asks for more does not alter the
    // vector being walked.
    for (Making& making : std::exchange(making_, {})) {
        std::optional<Bitmap> padded;
        Guarded([&] {
            // Blocks until the worker is done, and throws here what the work threw there.
            if (making.bitmap.valid()) padded = making.bitmap.get();
        });
        if (!padded) {
            padded.emplace(making.width + 2, making.height + 2);
            Guarded(making.failed);
        }
        recording_.Write(*making.entry.page->texture, making.entry.x, making.entry.y, std::move(*padded));
    }
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::FindLarger(const Key& key,
                                                                                    std::uint32_t revision) {
    // Keys sort by width, then height, then variant, so the width bounds the walk while the height
    // must be checked for each entry. For 100 by 40, widths up to 200 and heights from 40 to 80
    // will do; 150 by 90 is passed over. An exact match counts too.
    for (auto found = entries_.lower_bound({key.kind, key.id, key.width, key.height});
         found != entries_.end() && found->first.kind == key.kind && found->first.id == key.id &&
         found->first.width <= 2 * key.width;
         ++found) {
        const Key& held = found->first;
        const bool fits = held.height >= key.height && held.height <= 2 * key.height;
        if (fits && held.variant == key.variant && found->second.revision == revision) return found;
    }
    return entries_.end();
}

std::optional<TextureCache::Region> TextureCache::GetLarger(const Key& key, std::uint32_t revision) {
    const auto found = FindLarger(key, revision);
    if (found == entries_.end()) return {};
    return Use(found->first, found->second);
}

TextureCache::Region TextureCache::Use(const Key& key, Entry& entry) {
    Page& page = *entry.page;
    // An entry drawn many times in a frame is counted once.
    if (entry.lastFrame != frame_) pixelsInFrame_ += std::size_t(key.width) * key.height;
    entry.lastFrame = page.lastFrame = frame_;

    const Vec2 texel{1.f / page.width, 1.f / page.height};
    // Steps over the margin, so the region covers the bitmap alone. An entry at x 0 that is 100
    // wide on a 1024 page starts at 1/1024 and spans 100/1024.
    return {page.texture.get(), Vec2{entry.x + 1.f, entry.y + 1.f} * texel,
            Vec2{float(key.width), float(key.height)} * texel};
}

TextureCache::Entry TextureCache::Allocate(int width, int height) {
    const bool shared = width <= kPageSide && height <= kPageSide && width * height <= kLargestShared;
    if (shared) {
        // Only the newest page is filled, so that things which came together also go together.
        const auto open = std::find_if(pages_.rbegin(), pages_.rend(), [](const Page& page) {
            return page.width == kPageSide && page.height == kPageSide;
        });
        if (open != pages_.rend()) {
            if (const auto entry = AllocateOn(*open, width, height)) return *entry;
        }
    }
    const int pageWidth = shared ? kPageSide : width, pageHeight = shared ? kPageSide : height;
    std::unique_ptr<Texture> texture =
        shared && sparePage_ ? std::move(sparePage_) : renderer_.CreateTexture(pageWidth, pageHeight);
    pages_.push_back({std::move(texture), pageWidth, pageHeight});
    // Can't come back empty: a page without shelves opens one at the top, and the page is at least
    // as large as the bitmap.
    return *AllocateOn(pages_.back(), width, height);
}

std::optional<TextureCache::Entry> TextureCache::AllocateOn(Page& page, int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.filled + width <= page.width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    // A height of 20 accepts shelves up to 38. A taller one is used just when the page has no room
    // below for a new shelf.
    const bool wasteful = !best || best->height > height * 3 / 2 + 8;
    if (wasteful && top + height <= page.height) best = &page.shelves.emplace_back(Shelf{top, height, 0});
    if (!best) return {};
    best->filled += width;
    return Entry{&page, best->filled - width, best->top};
}

void TextureCache::EndFrame(std::size_t budget) {
    // Pages that each hold a few things in use would never be freed, so beyond this they go as well.
    const std::size_t limit = budget + 3 * pixelsInFrame_;
    // A page drawn this frame survives while the total is within the limit: with a budget of
    // 1,000,000 and 200,000 pixels drawn, that is 1,600,000, so a single shared page of 1,048,576
    // stays.
    while (Pixels() > budget && !pages_.empty()) {
        const auto oldest = std::ranges::min_element(pages_, {}, &Page::lastFrame);
        if (oldest->lastFrame == frame_ && Pixels() <= limit) break;
        // Before the page itself goes, or these entries would point at freed memory.
        std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &*oldest; });
        // What is left on it is never shown: a new page's things are all written before they are drawn.
        if (!sparePage_ && oldest->width == kPageSide && oldest->height == kPageSide)
            sparePage_ = std::move(oldest->texture);
        pages_.erase(oldest);
    }
    // The spare is the first thing to go, but it is counted like the rest.
    if (Pixels() > budget) sparePage_.reset();
    std::erase_if(early_, [&](const Early& made) { return made.frame + kEarlyFrames < frame_; });
    pixelsInFrame_ = 0;
    ++frame_;
}

std::size_t TextureCache::Pixels() const {
    std::size_t pixels = 0;
    for (const Page& page : pages_) pixels += std::size_t(page.width) * page.height;
    return sparePage_ ? pixels + std::size_t(kPageSide) * kPageSide : pixels;
}

}  // namespace tricklet
