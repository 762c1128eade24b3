/*
 * Poses nodes from clips, and puts back what an earlier clip moved and the present one leaves
 * alone. Values and sprites have slots that hold the rest state and the last one written, so a
 * change from elsewhere can be told from the clip's own. `Show` writes the tracks and pages first,
 * then walks the slots for those to return. `BeginClip` must come before a new clip's first
 * `Show`, since it clears the marks that this walk goes by.
 */
#include "engine/motion/Poser.h"

#include "engine/draw/Image.h"
#include "engine/motion/Keyframes.h"

namespace tricklet {
namespace {

/// Less than this is what a round trip through world space does to a value, not a move.
constexpr float kNoise = 1e-3f;

float GetChannel(const Node& node, Channel channel) {
    switch (channel) {
        case Channel::X: return node.AnchoredPosition().x;
        case Channel::Y: return node.AnchoredPosition().y;
        case Channel::Rotation: return node.Rotation();
        case Channel::Width: return node.SizeDelta().x;
        case Channel::Height: return node.SizeDelta().y;
        case Channel::ScaleX: return node.Scale().x;
        case Channel::ScaleY: return node.Scale().y;
        case Channel::Opacity: return node.Opacity();
        case Channel::Red: return node.Get<Graphic>()->GetColor().r;
        case Channel::Green: return node.Get<Graphic>()->GetColor().g;
        case Channel::Blue: return node.Get<Graphic>()->GetColor().b;
        case Channel::Alpha: return node.Get<Graphic>()->GetColor().a;
        case Channel::Fill: return node.Get<Image>()->FillAmount();
        case Channel::Active: return node.IsActiveSelf() ? 1 : 0;
    }
    return 0;
}

void SetChannel(Node& node, Channel channel, float value) {
    const auto tint = [&](float Color::*part) {
        Color color = node.Get<Graphic>()->GetColor();
        color.*part = Clamp01(value);
        node.Get<Graphic>()->SetColor(color);
    };
    switch (channel) {
        case Channel::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
        case Channel::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
        case Channel::Rotation: return node.SetRotation(value);
        case Channel::Width: return node.SetSizeDelta({value, node.SizeDelta().y});
        case Channel::Height: return node.SetSizeDelta({node.SizeDelta().x, value});
        case Channel::ScaleX: return node.SetScale({value, node.Scale().y});
        case Channel::ScaleY: return node.SetScale({node.Scale().x, value});
        case Channel::Opacity: return node.SetOpacity(Clamp01(value));
        case Channel::Red: return tint(&Color::r);
        case Channel::Green: return tint(&Color::g);
        case Channel::Blue: return tint(&Color::b);
        case Channel::Alpha: return tint(&Color::a);
        case Channel::Fill: return node.Get<Image>()->SetFillAmount(value);
        case Channel::Active: return node.SetActive(value != 0);
    }
}

/// The last key at or before `time`, else the first.
template <class Key>
const Key& StepAt(const std::vector<Key>& keys, float time) {
    // Searching from the second key means that stepping back can't pass the first. `keys` must be
    // sorted and not empty: with keys at 0, 1 and 2, time 1 gives the key at 1, and time -1 the
    // key at 0.
    return *std::prev(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time));
}

float Sample(const Clip::Track& track, float time, std::optional<float> relativeTo) {
    if (track.channel == Channel::Active) return StepAt(track.keys, time).value;
    const float value = Interpolate(track.keys, time);
    // These comparisons rely on the order in which `Channel` declares its values. A relative track
    // adds up to `Height`, so 20 on a rest of 100 gives 120, and multiplies for the scales, so 1.5
    // on a rest of 2 gives 3.
    if (relativeTo && track.channel <= Channel::Height) return *relativeTo + value;
    if (relativeTo && track.channel <= Channel::ScaleY) return *relativeTo * value;
    return value;
}

}  // namespace

void Poser::BeginClip() {
    for (auto& [key, slot] : slots_) {
        slot.blendFrom = slot.written;
        slot.inClip = false;
    }
    for (auto& [id, slot] : spriteSlots_) slot.inClip = false;
}

void Poser::Show(const Clip& clip, float time, float weight) {
    for (const Clip::Track& track : clip.tracks) {
        if (!track.node) continue;
        // This must precede setting `moved`, whose old value tells `SlotOf` whether the present
        // value is the rest value.
        Slot& slot = SlotOf(*track.node, track.channel);
        slot.moved = slot.inClip = true;
        const float value = Sample(track, time, clip.relative ? std::optional(slot.rest) : std::nullopt);
        Write(*track.node, track.channel, slot, value, weight);
    }
    for (const Clip::FlipBook& book : clip.flipBooks) {
        if (book.node) ShowPage(*book.node, &StepAt(book.pages, time).sprite);
    }

    for (auto& [key, slot] : slots_) {
        auto* node = static_cast<Node*>(key.first.Find());
        if (!node || slot.inClip || !slot.moved) continue;
        // The lookup finds this same slot, so nothing is inserted during the loop, but it first
        // takes a value set from elsewhere as the new rest.
        Write(*node, key.second, slot, SlotOf(*node, key.second).rest, weight);
        slot.moved = weight < 1;
    }
    for (const auto& [id, slot] : spriteSlots_) {
        auto* node = static_cast<Node*>(id.Find());
        if (node && !slot.inClip && slot.moved) ShowPage(*node, nullptr);
    }
}

Poser::Slot& Poser::SlotOf(const Node& node, Channel channel) {
    Slot& slot = slots_[{node.Id(), channel}];
    const float present = GetChannel(node, channel);
    // `blendFrom` changes too, so that the blend goes on from the new value and does not jump
    // back.
    if (!slot.moved || std::abs(present - slot.written) > kNoise) slot.rest = slot.blendFrom = present;
    return slot;
}

void Poser::Write(Node& node, Channel channel, Slot& slot, float value, float weight) {
    if (weight < 1 && channel != Channel::Active) value = Lerp(slot.blendFrom, value, weight);
    if (value != GetChannel(node, channel)) SetChannel(node, channel, value);
    // Read back because the setter may clamp: alpha 1.3 is stored as 1, and remembering 1.3 would
    // make the next `SlotOf` see a change from elsewhere.
    slot.written = GetChannel(node, channel);
}

/// No page is the rest picture.
void Poser::ShowPage(Node& node, const Sprite* page) {
    const Ref<Image> image = node.Get<Image>();
    SpriteSlot& slot = spriteSlots_[node.Id()];
    // This must come before `written` is replaced, or the clip's own page would be taken for the
    // rest picture.
    if (!slot.moved || image->GetSprite() != slot.written) slot.rest = image->GetSprite();
    slot.moved = slot.inClip = page != nullptr;
    slot.written = page ? *page : slot.rest;
    if (image->GetSprite() != slot.written) image->SetSprite(slot.written);
}

}  // namespace tricklet
