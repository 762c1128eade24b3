#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace tricklet::Kestrel {

// An `Index` counts the characters of the visible text as `Text` does.

struct EmojiInfo {
    int Index = 0;
    std::string EmojiName;
    Vec2 Size;
};

struct HrefInfo {
    int Index = 0;
    int EventId = 999;
    /// The length of the link's text.
    int StrCount = 0;
    /// In the label's own space. The parser leaves this empty.
    std::vector<Rect> ClickRects;
};

class ITagParser {
public:
    virtual ~ITagParser() = default;
    virtual const std::vector<EmojiInfo>& EmojiInfos() const = 0;
    /// The text for a label.
    virtual const std::string& ActuallyText() const = 0;
    /// Parses at once, from scratch.
    virtual void SetInputText(std::string_view text) = 0;
};

/// Turns "<#E 40 star>" into an empty square of 40 units, and "<#H here>" or "<#H here 3>" into "here".
/// A tag of another letter is logged and stays. A malformed one is logged, stays with all that follows
/// it, and empties both lists.
class NewVersionTagParser : public ITagParser {
public:
    const std::vector<EmojiInfo>& EmojiInfos() const override { return emojiInfos_; }
    const std::vector<HrefInfo>& HrefInfos() const { return hrefInfos_; }
    const std::string& ActuallyText() const override { return visible_; }
    void SetInputText(std::string_view text) override;

private:
    void AddEmoji(std::string_view body);
    void AddLink(std::string_view body);

    std::string visible_;
    std::vector<EmojiInfo> emojiInfos_;
    std::vector<HrefInfo> hrefInfos_;
};

}  // namespace tricklet::Kestrel
