#include "framework/widgets/UVImage.h"

#include "engine/Time.h"

namespace tricklet::Kestrel {

TRICKLET_COMPONENT(UVImage);

void UVImage::Bind(Fields& f) {
    Image::Bind(f);
    f("uSpeed", speed_.x)("vSpeed", speed_.y);
}

void UVImage::Update() {
    if (!CanScroll()) return;
    offset_ += speed_ * Time::kStep;
    // The picture repeats, and a large float would make it stutter.
    offset_ -= Vec2{std::floor(offset_.x), std::floor(offset_.y)};
    SetUvOffset(offset_);
}

}  // namespace tricklet::Kestrel
