#include "engine/draw/Text.h"

namespace tricklet::Kestrel {

/// Outlines the `Text` on its node. Fields: "width" (4) and "color" (white).
class FontOutLine : public Component {
public:
    void Bind(Fields& f) override { f("width", width_)("color", color_); }

protected:
    void OnEnable() override { Get<Text>()->SetOutline(width_, color_); }
    void OnDisable() override { Get<Text>()->SetOutline(0, color_); }

private:
    float width_ = 4;
    Color color_;
};

TRICKLET_COMPONENT(FontOutLine);

}  // namespace tricklet::Kestrel
