/*
 * Lays out a row or a column one axis at a time. A Track holds a span for each member, queued
 * along the layout's direction and side by side across it. Widths are settled before heights,
 * because a child's height is asked for at the width it will get. PreferredHeight and Arrange fit
 * the widths in the same way, so for the same width they measure the same heights.
 */
#include "engine/ui/LinearLayout.h"

namespace tricklet {

TRICKLET_COMPONENT(HorizontalLayout);
TRICKLET_COMPONENT(VerticalLayout);

namespace {

bool IsFlexible(const Node& node) {
    const auto* element = node.GetRaw<LayoutElement>();
    return element && element->IsEnabled() && element->IsFlexible();
}

}  // namespace

/// The members along one direction, measured from the interior's left or top edge.
class LinearLayout::Track {
public:
    struct Span {
        float start = 0, length = 0;
        bool flexible = false;
    };

    /// One after another, or else side by side.
    bool queued;
    bool controlled, expanded;
    float spacing, alignment;
    std::vector<Span> spans = {};

    // Queued lengths add up with a gap between neighbours, while side by side only the longest
    // counts: 30 and 50 with spacing 10 need 90 or 50.
    float Needed() const {
        float needed = 0;
        for (const Span& span : spans) needed = queued ? needed + span.length : std::max(needed, span.length);
        return queued && !spans.empty() ? needed + spacing * static_cast<float>(spans.size() - 1) : needed;
    }

    void FitInto(float room, bool mayShrink) {
        if (!queued) return Align(room, mayShrink);
        if (controlled && mayShrink) Shrink(Needed() - room);
        Queue(room);
    }

private:
    void Align(float room, bool mayShrink) {
        for (Span& span : spans) {
            // A shorter span grows only if expanded, and a longer one is cut only if it may
            // shrink. One that stays longer sticks out by its alignment: length 120 in room 100 at
            // 0.5 starts at -10.
            if (controlled && (span.length < room ? expanded : mayShrink)) span.length = std::max(room, 0.f);
            span.start = (room - span.length) * alignment;
        }
    }

    void Shrink(float excess) {
        float total = 0;
        for (const Span& span : spans) total += span.length;
        if (excess <= 0 || total <= 0) return;
        // Each span gives up the same proportion and the spacing gives nothing: an excess of 30
        // over 100 and 50 leaves 80 and 40. The clamp stops lengths at zero when the excess is
        // more than their total.
        for (Span& span : spans) span.length *= Clamp01(1 - excess / total);
    }

    void Queue(float room) {
        const float spare = room - Needed();
        const auto grows = [this](const Span& span) { return expanded || span.flexible; };
        const auto growers = spare > 0 ? std::ranges::count_if(spans, grows) : 0;
        // Growers use up all the spare room, so the queue starts at the edge. With none, the
        // alignment shifts the whole queue, and a negative spare makes it overflow by the same
        // rule.
        float next = growers > 0 ? 0 : spare * alignment;
        for (Span& span : spans) {
            const float slot =
                span.length + (growers > 0 && grows(span) ? spare / static_cast<float>(growers) : 0);
            if (controlled) span.length = slot;
            // An uncontrolled child keeps its length and is aligned within its slot. Two of 50 in
            // room 200, expanded, without spacing and at 0.5, get slots of 100 and start at 25 and
            // 125.
            span.start = next + (slot - span.length) * alignment;
            next += slot + spacing;
        }
    }
};

void LinearLayout::Bind(Fields& f) {
    f("spacing", spacing_)("control", control_)("expand", expand_);
    BindGroup(f);
}

float LinearLayout::PreferredWidth() const {
    return Widths(Members()).Needed() + padding_.left + padding_.right;
}

float LinearLayout::PreferredHeight(float width) const {
    const auto members = Members();
    Track widths = Widths(members);
    widths.FitInto(width - padding_.left - padding_.right, true);
    return Heights(members, widths).Needed() + padding_.top + padding_.bottom;
}

void LinearLayout::Arrange() {
    auto members = Members();
    // Must come before the tracks are built, since spans and members are matched by index.
    if (reversed_) std::ranges::reverse(members);
    const Rect interior = Interior();
    // A text that is made narrower wraps; one that is made lower would only spill over its neighbours.
    Track widths = Widths(members);
    widths.FitInto(interior.Size().x, true);
    Track heights = Heights(members, widths);
    heights.FitInto(interior.Size().y, false);

    for (std::size_t i = 0; i < members.size(); ++i) {
        const Track::Span &x = widths.spans[i], &y = heights.spans[i];
        Place(*members[i], {interior.min.x + x.start, interior.max.y - y.start}, {x.length, y.length});
    }
}

LinearLayout::Track LinearLayout::Widths(const std::vector<Node*>& members) const {
    Track track{!vertical_, control_.width, expand_.width, spacing_, alignment_.x};
    for (const Node* member : members) {
        const float width = control_.width ? Layouts::PreferredWidth(*member) : Layouts::OwnWidth(*member);
        track.spans.push_back({.length = width, .flexible = IsFlexible(*member)});
    }
    return track;
}

LinearLayout::Track LinearLayout::Heights(const std::vector<Node*>& members, const Track& widths) const {
    // The track runs down from the top but the alignment counts up from the bottom, so it is
    // turned round: 1, the top, becomes 0.
    Track track{vertical_, control_.height, expand_.height, spacing_, 1 - alignment_.y};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Node& member = *members[i];
        const float width = widths.spans[i].length;
        const float height =
            control_.height ? Layouts::PreferredHeight(member, width) : Layouts::OwnHeight(member, width);
        track.spans.push_back({.length = height, .flexible = IsFlexible(member)});
    }
    return track;
}

}  // namespace tricklet
