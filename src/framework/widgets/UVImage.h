#pragma once

#include "engine/draw/Image.h"

namespace tricklet::Kestrel {

/// An `Image` whose picture scrolls, unless it is sliced or filled. Further fields: "uSpeed", "vSpeed".
class UVImage : public Image {
public:
    /// In widths and heights of the picture a second.
    void SetSpeed(float valueU, float valueV) { speed_ = {valueU, valueV}; }
    /// How far it has scrolled, less whole pictures.
    Vec2 Offset() const { return offset_; }

    void Bind(Fields& f) override;

protected:
    void Update() override;

private:
    Vec2 speed_, offset_;
};

}  // namespace tricklet::Kestrel
