#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/Text.h"
#include "framework/widgets/TagParser.h"

namespace tricklet::Kestrel {

/// A `Text` that understands emoji and link tags (see `NewVersionTagParser`). By itself it leaves a
/// gap for each emoji and shows links as plain text.
class EmojiText : public Text {
public:
    void SetText(std::string text) override;
    /// The text as it was set, tags and all.
    const std::string& MarkedUpText() const { return markedUp_; }
    const NewVersionTagParser& Tags() const { return parser_; }

    /// Has the `EmojiTextSprite` below this node fill the gaps where they stand now. Does nothing
    /// without one or without its atlas, and throws for a name that the atlas lacks.
    void DrawSprite();

protected:
    void Awake() override { SetText(GetText()); }

private:
    std::string markedUp_;
    NewVersionTagParser parser_;
};

/// Draws the emoji of the label above it, whose rectangle it must fill. Field: "EmojiAtlas", a folder.
class EmojiTextSprite : public Graphic {
public:
    struct Quad {
        Sprite sprite;
        Rect rect;
    };

    bool HasSpriteAtlas() const { return bool(atlas_); }
    Sprite GetSpriteByName(std::string_view name) const { return atlas_.Find(name); }
    const std::vector<Quad>& Quads() const { return quads_; }
    void SetQuads(std::vector<Quad> quads);

    void Bind(Fields& f) override { f("EmojiAtlas", atlas_); }
    void Draw(Painter& painter) const override;

private:
    SpriteAtlas atlas_;
    std::vector<Quad> quads_;
};

/// Draws a red bar along the bottom of each of the links' `ClickRects`.
class EmojiTextHref : public Graphic {
public:
    void SetHrefInfoAndLineHeight(std::vector<HrefInfo> links, float underLineHeight);
    void Draw(Painter& painter) const override;

private:
    std::vector<HrefInfo> links_;
    float underLineHeight_ = 0;
};

}  // namespace tricklet::Kestrel
