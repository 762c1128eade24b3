/*
 * Computes eases from ten "in" functions, from which Eased derives the "out" and "in-out" forms by
 * mirroring. Eased and ParseEase both work by position, so the enumeration, kFamilies and kForms
 * must keep the same order.
 */
#include "engine/motion/Ease.h"

#include <array>

#include "engine/Fields.h"

namespace tricklet {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    // A parabola with its lowest point, 1 - depth, at middle / kSpan. The pieces meet at height 1:
    // the second dips to 0.75 and is back at 1 when t is 2 / kSpan.
    const auto arc = [&](float middle, float depth) {
        const float x = t - middle / kSpan;
        return kSteepness * x * x + 1 - depth;
    };
    if (t < 1 / kSpan) return arc(0, 1);
    if (t < 2 / kSpan) return arc(1.5f, 1.f / 4);
    if (t < 2.5f / kSpan) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

/// An "in" ease; its "out" and "in-out" forms are mirror images of it.
struct Family {
    std::string_view name;
    float (*in)(float t);
};

// In the order of the enumeration.
constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Bounce", [](float t) { return 1 - OutBounce(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
// Linear takes the value 0, so the last ease equals the number of the others. This checks the
// count, not the order.
static_assert(static_cast<std::size_t>(Ease::InOutBounce) == kFamilies.size() * kForms.size());

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because some formulas miss them: "Expo" gives 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // OutBack is 23, so its index is 22: family 7, "Back", and form 1, "Out".
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kForms.size()].in;
    switch (index % kForms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Each half is the "in" curve at half size. For InOutQuad, 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // "InOutSine" also starts with "In", but "OutSine" is no family, so the search goes on
            // to the right form.
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return Ease(index);
            ++index;
        }
    }
    return {};
}

void Read(const FieldValue& value, Ease& out) {
    const std::optional<Ease> ease = ParseEase(value.String());
    if (!ease) value.Fail("\"" + value.String() + "\" is not an ease, such as \"Linear\" or \"OutBack\"");
    out = *ease;
}

}  // namespace tricklet
