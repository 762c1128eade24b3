/*
 * Lays texts out and keeps the results in two generations, recent_ and older_. Set answers from
 * either before it turns to LayOut, which uses the engine's text layout or, where there is none,
 * an estimate from the font size. Fit tries sizes through Set, so its trial layouts go into the
 * same cache.
 */
#include "engine/draw/Typesetter.h"

#include "engine/Engine.h"

namespace tricklet {
namespace {

constexpr std::size_t kGenerationSize = 128;

/// Gives every character the same width and breaks lines anywhere.
class EstimatedBlock final : public TextBlock {
public:
    EstimatedBlock(const RichText& content, const TextRequest& request)
        : cell_{request.fontSize / 2, request.fontSize * 1.2f * request.lineSpacing} {
        lines.push_back({0, cell_.y});
        float x = 0;
        for (const char byte : content.text) {
            // UTF-8 continuation bytes are skipped, so a character of several bytes counts once.
            if ((byte & 0xC0) == 0x80) continue;
            // With cells 10 wide and a wrap width of 35, the fourth character would reach 40 and
            // wraps. `x > 0` leaves at least one character on a line, however narrow.
            const bool full = x > 0 && request.wrapWidth && x + cell_.x > *request.wrapWidth;
            if (byte == '\n' || full) {
                // A newline belongs to the line it ends, so the next line starts one index later.
                // A wrapped character starts the new line itself.
                lines.push_back({characterCount + (byte == '\n'), cell_.y});
                x = 0;
            }
            if (byte != '\n') x += cell_.x;
            size.x = std::max(size.x, x);
            ++characterCount;
        }
        size.y = cell_.y * lines.size();
    }

    Rect CharacterBox(int index) const override {
        const auto line = std::ranges::upper_bound(lines, index, {}, &Line::start) - 1;
        // Y runs up from the block's top, so with cells 24 high the second line spans -48 to -24.
        const Vec2 min = Vec2{float(index - line->start), -float(line - lines.begin() + 1)} * cell_;
        return {min, min + cell_};
    }
    void Paint(Bitmap&, Vec2, float, const TextInk&) const override {}

private:
    Vec2 cell_;
};

std::unique_ptr<TextBlock> LayOut(const TextRequest& request) {
    const RichText content = request.rich ? RichText::Parse(request.text) : RichText::Plain(request.text);
    TextLayout* layout = Engine::I().Setup().textLayout;
    return layout ? layout->LayOut(content, request) : std::make_unique<EstimatedBlock>(content, request);
}

}  // namespace

TypesetText Typesetter::Set(TextRequest request) {
    request.language = language_;
    request.fontSize = std::max(request.fontSize, 0.01f);
    if (const auto found = recent_.find(request); found != recent_.end()) return found->second;

    const auto old = older_.find(request);
    // A text found in the older generation keeps its block and id. It is copied here because the
    // next line may invalidate `old`.
    TypesetText text = old != older_.end() ? old->second : TypesetText{LayOut(request), ++lastId_};
    // What was not asked for during a whole generation is dropped here.
    if (recent_.size() >= kGenerationSize) older_ = std::exchange(recent_, {});
    recent_.emplace(std::move(request), text);
    return text;
}

TypesetText Typesetter::Fit(TextRequest request, Vec2 box, float minSize) {
    TypesetText full = Set(request);
    if (minSize >= request.fontSize || Fits(*full.block, box)) return full;

    float fitting = minSize, tooLarge = request.fontSize;
    // From 10 to 40 this tries 25, then 33 if that fits. A gap of at least 2 keeps the rounded
    // middle strictly between the bounds, so the loop ends.
    while (tooLarge - fitting >= 2) {
        request.fontSize = std::round((fitting + tooLarge) / 2);
        (Fits(*Set(request).block, box) ? fitting : tooLarge) = request.fontSize;
    }
    request.fontSize = fitting;
    return Set(request);
}

bool Typesetter::Fits(const TextBlock& block, Vec2 box) {
    // The air above the first line and below the last may stick out.
    const float air = block.lines.front().height / 6;
    return block.size.x <= box.x + 0.5f && block.size.y - air <= box.y + 0.5f;
}

}  // namespace tricklet
