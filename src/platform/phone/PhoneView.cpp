/*
 * Keeps a snapshot of everything shown around the game's screen and paints the window from it.
 * `Follow` gathers a fresh snapshot from the phone and the device, and replaces the old one only
 * when they differ. `Draw` reads nothing but that snapshot and the loaded sprites, so `Follow` has
 * to run first for the picture to be current. Buttons, icons and active flags share the index that
 * `IndexOf` gives.
 */
#include "platform/phone/PhoneView.h"

#include "engine/Time.h"
#include "engine/draw/Painter.h"
#include "platform/phone/DesktopDevice.h"
#include "platform/phone/PhoneLayout.h"

namespace tricklet {
namespace {

using PhoneLayout::kPosture;
using PhoneLayout::kScreen;

constexpr Color kInk = PhoneView::kBackground, kPaper = Color::Hex(0xFFF8EC), kKeyCap = Color::Hex(0xCDB8E8);
constexpr Color kFace = Color::Hex(0x533566), kHoveredFace = Color::Hex(0x7B52BE),
                kEdge = Color::Hex(0x241230);
constexpr Color kActiveFace = Color::Hex(0xFCD53F);
constexpr float kCorner = 28, kEdgeDepth = 8;

/// The label that says how the phone is held.
std::string_view CaptionOf(const Phone& phone) {
    // The first active entry wins, so the order is a priority. Motions and tilts come before poses
    // because a pose can stay on beneath them: a tilted upright phone reads as tilted.
    constexpr auto kCaptions = std::to_array<std::pair<Control, std::string_view>>({
        {Control::Shake, "phone_is-shaking"},
        {Control::Jolt, "phone_is-jolted"},
        {Control::TiltLeft, "phone_is-tilted"},
        {Control::TiltRight, "phone_is-tilted"},
        {Control::TiltAway, "phone_is-tilted"},
        {Control::TiltTowards, "phone_is-tilted"},
        {Control::Upright, "phone_is-upright"},
        {Control::UpsideDown, "phone_is-upside-down"},
        {Control::FaceDown, "phone_is-face-down"},
    });
    for (const auto& [control, caption] : kCaptions) {
        if (phone.IsActive(control)) return caption;
    }
    return "phone_is-flat";
}

/// How the little phone is laid on the page. It is a cartoon, not a projection: seen truly, a phone stood on
/// its head by way of its top edge would turn its back on the player.
Affine Foreshortening(Posture::Angles angles) {
    // Each is where the phone's top edge points on the page, and how long the phone looks in that
    // direction.
    constexpr Vec2 kStanding{0, 1}, kLying{0.3f, 0.45f}, kDipped{0.42f, 0.2f};
    constexpr float kTilt = Posture::kTiltDegrees;
    // Stays 0 up to a pitch of 65 and reaches 1 at 90. At 77.5 it is 0.5, which is a quarter turn
    // on the page.
    const float pitch = angles.pitch, overturned = Clamp01((pitch - kTilt) / (90 - kTilt));
    // On the way to face down the vertical part sinks from 1 to -0.45 and passes zero near a pitch
    // of -152. From there on the axes are mirrored, which is how `DrawPosture` knows to show the
    // back.
    const Vec2 top = pitch < -90 ? Lerp(kStanding, -kLying, (-pitch - 90) / 90)
                     : pitch < 0 ? Lerp(kLying, kStanding, -pitch / 90)
                                 : Lerp(Lerp(kLying, kDipped, Clamp01(pitch / kTilt)), kStanding, overturned);
    // The slant applies first, then the turn, which can't change which side shows. Roll is halved,
    // so a full tilt of 65 turns the picture by 32.5 degrees.
    return Affine::FromPose({}, 180 * overturned - angles.roll / 2, {1, 1}) * Affine{.yAxis = top};
}

/// Draws a text on a plate that fits it. `pivot`, from 0 to 1 on each axis, is the plate's point at `at`.
void DrawBubble(Painter& painter, std::string text, Vec2 at, Vec2 pivot, Color plate, Color ink) {
    if (text.empty()) return;
    constexpr Vec2 kPadding{32, 20};
    const TypesetText set =
        Typesetter::I().Set({.text = std::move(text), .rich = false, .fontSize = 34, .wrapWidth = 960});
    // A pivot of {0.5, 1} hangs the plate from the middle of its top edge; {1, 0.5} puts the
    // middle of its right edge at `at`.
    const Vec2 size = set.block->size + kPadding * 2, corner = at - size * pivot;
    painter.FillRect({corner, corner + size}, plate, kCorner);
    painter.DrawText(set, corner + kPadding + Vec2{0, set.block->size.y}, {.color = ink});
}

}  // namespace

PhoneView::PhoneView(Translate translate)
    : translate_(std::move(translate)),
      front_(Sprite::Load("Phone/phone-front.svg")),
      back_(Sprite::Load("Phone/phone-back.svg")),
      finger_(Sprite::Load("Phone/finger.svg")),
      pinnedFinger_(Sprite::Load("Phone/finger-pinned.svg")) {
    // Pushed in the order of `kControls`, since `DrawButton` looks icons up by `IndexOf`.
    for (const ControlInfo& info : kControls)
        icons_.push_back(Sprite::Load(fmt::format("Phone/{}.svg", info.name)));
}

bool PhoneView::Follow(const Phone& phone, const DesktopDevice& device) {
    // One full swing takes 8 steps: 22 units to the right at step 2, back at 4, 22 to the left at
    // 6. The buzz changes sides every 2 steps.
    const float sway = std::sin(static_cast<float>(Time::Steps() % 8) * std::numbers::pi_v<float> / 4);
    const float buzz = Time::Steps() % 4 < 2 ? 1 : -1;
    Shown now{
        .hovered = phone.Hovered(),
        .fingers = phone.GetHand().Marks(),
        .angles = phone.GetPosture().GetAngles(),
        .caption = CaptionOf(phone),
        .jiggle = {(phone.IsActive(Control::Shake) ? 22 * sway : 0) + (device.IsVibrating() ? 5 * buzz : 0),
                   phone.IsActive(Control::Jolt) ? 18.f : 0},
        .typing = device.IsTyping(),
        .notice = std::string(device.Notice())};
    for (const ControlInfo& info : kControls)
        now.active[IndexOf(info.control)] = phone.IsActive(info.control);
    // The jiggle is part of the comparison, so a shake or a vibration keeps asking for new frames
    // even when all else stands still.
    if (now == shown_) return false;
    shown_ = std::move(now);
    return true;
}

void PhoneView::Draw(Painter& painter) const {
    // Clipping keeps a finger at the screen's edge from spilling over the strip.
    painter.Clipped(kScreen, [&] {
        painter.DrawScreen(kScreen);
        for (const Hand::Mark& mark : shown_.fingers) {
            const Sprite& sprite = mark.pinned ? pinnedFinger_ : finger_;
            painter.DrawSprite(sprite, Rect::Around(mark.position, sprite.Size()));
        }
    });
    DrawPosture(painter);
    for (const ControlInfo& info : kControls) DrawButton(painter, info);

    DrawBubble(painter, shown_.notice, {kScreen.Centre().x, kScreen.max.y - 24}, {0.5f, 1}, kActiveFace,
               kInk);
    // Drawn last, because the tip lies over the game's screen, ending 12 units short of the strip,
    // level with its button.
    if (shown_.hovered) {
        const Vec2 beside{kScreen.max.x - 12, PhoneLayout::ButtonRect(*shown_.hovered).Centre().y};
        const std::string tip = translate_(fmt::format("phone_{}", InfoOf(*shown_.hovered).name));
        DrawBubble(painter, tip, beside, {1, 0.5f}, kFace, kPaper);
    }
}

void PhoneView::DrawPosture(Painter& painter) const {
    constexpr float kCaptionHeight = 56, kThickness = 8;
    painter.FillRect(kPosture, Color::Hex(0xF3EEF8), kCorner);

    const Affine lie = Foreshortening(shown_.angles);
    // A negative cross product means that the axes are mirrored, so the phone is seen from behind.
    const Sprite& side = Cross(lie.xAxis, lie.yAxis) > 0 ? front_ : back_;
    const Rect body = Rect::Around({}, side.Size());
    const Vec2 centre = kPosture.Centre() + Vec2{0, kCaptionHeight / 2 - 4} + shown_.jiggle;
    // The same sprite in the edge colour, 8 units lower, gives the phone its thickness. The shift
    // is applied outside `lie`, so it points straight down however the phone is turned.
    painter.Transformed(Affine{.origin = centre - Vec2{0, kThickness}} * lie,
                        [&] { painter.DrawSprite(side, body, kEdge); });
    painter.Transformed(Affine{.origin = centre} * lie, [&] { painter.DrawSprite(side, body); });

    const Rect caption{kPosture.min, {kPosture.max.x, kPosture.min.y + kCaptionHeight}};
    painter.DrawLabel(translate_(shown_.caption), caption, 28, kInk);
}

void PhoneView::DrawButton(Painter& painter, const ControlInfo& info) const {
    const bool active = shown_.active[IndexOf(info.control)];
    const Rect whole = PhoneLayout::ButtonRect(info.control);
    const Rect edge{whole.min, whole.max - Vec2{0, kEdgeDepth}};
    // Face and edge are the same size, 8 units apart. An active button's face drops onto its edge
    // and hides it, and the icon and key cap sink along with the face.
    const Rect face = active ? edge : Rect{whole.min + Vec2{0, kEdgeDepth}, whole.max};
    painter.FillRect(edge, kEdge, kCorner);
    painter.FillRect(face,
                     active                           ? kActiveFace
                     : shown_.hovered == info.control ? kHoveredFace
                                                      : kFace,
                     kCorner);
    painter.DrawSprite(icons_[IndexOf(info.control)], Rect::Around(face.Centre() + Vec2{0, 20}, {92, 92}),
                       active ? kInk : kPaper);

    // While the player is typing, key caps fade to a quarter. Back keeps its full strength, as do
    // controls without keys.
    const bool keyTypes = shown_.typing && !info.keys.empty() && info.control != Control::Back;
    painter.DrawLabel(std::string(info.keyCap), {face.min, {face.max.x, face.min.y + 52}}, 28,
                      (active ? kInk : kKeyCap).WithAlpha(keyTypes ? 0.25f : 1));
}

}  // namespace tricklet
