/*
 * Splits a marked-up label into plain text, pictures and link bars, drawn by separate graphics.
 * Setting the text parses it, gives the stripped result to the base label and empties the pictures
 * below. `DrawSprite` has to follow, because it works out the quads from the character bounds of
 * that moment.
 */
#include "framework/widgets/EmojiText.h"

#include "engine/draw/Painter.h"

namespace tricklet::Kestrel {

TRICKLET_COMPONENT(EmojiText);
TRICKLET_COMPONENT(EmojiTextSprite);
TRICKLET_COMPONENT(EmojiTextHref);

void EmojiText::SetText(std::string text) {
    if (text == markedUp_) return;
    markedUp_ = std::move(text);
    parser_.SetInputText(markedUp_);
    Text::SetText(parser_.ActuallyText());
    // Old quads were placed for the former text and would stay on top of the new one until the
    // next `DrawSprite`.
    for (const auto pictures : GetNode().GetAllBelow<EmojiTextSprite>()) pictures->SetQuads({});
}

void EmojiText::DrawSprite() {
    const auto below = GetNode().GetAllBelow<EmojiTextSprite>();
    if (below.empty() || !below.front()->HasSpriteAtlas()) return;
    const Ref<EmojiTextSprite> pictures = below.front();

    // Collected locally, so a missing name throws before the graphic's present quads are touched.
    std::vector<EmojiTextSprite::Quad> quads;
    for (const EmojiInfo& emoji : parser_.EmojiInfos()) {
        const Sprite sprite = pictures->GetSpriteByName(emoji.EmojiName);
        if (!sprite) throw Error("图集里无法找到指定name:{}的sprite", emoji.EmojiName);
        quads.push_back({sprite, Rect::Around(CharacterBounds(emoji.Index).Centre(), emoji.Size)});
    }
    pictures->SetQuads(std::move(quads));
    // Only the alpha: dark ink as a tint would black the pictures out.
    pictures->SetAlpha(GetColor().a);
}

void EmojiTextSprite::SetQuads(std::vector<Quad> quads) {
    quads_ = std::move(quads);
    Redraw();
}

void EmojiTextSprite::Draw(Painter& painter) const {
    for (const Quad& quad : quads_) painter.DrawSprite(quad.sprite, quad.rect, color_);
}

void EmojiTextHref::SetHrefInfoAndLineHeight(std::vector<HrefInfo> links, float underLineHeight) {
    links_ = std::move(links);
    underLineHeight_ = underLineHeight;
    Redraw();
}

void EmojiTextHref::Draw(Painter& painter) const {
    for (const HrefInfo& link : links_) {
        for (const Rect& rect : link.ClickRects) {
            // The bar grows up from the lower edge: with `min.y` 10 and a height of 2 it covers 10
            // to 12.
            painter.FillRect({rect.min, {rect.max.x, rect.min.y + underLineHeight_}}, Color::Hex(0xFF0000));
        }
    }
}

}  // namespace tricklet::Kestrel
