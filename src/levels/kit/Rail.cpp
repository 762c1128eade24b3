#include "engine/Component.h"

namespace tricklet {

/// Keeps a dragged piece on a straight track, as a curtain is or a drawer: `"Rail": [600, 0]` lets it go
/// that far from where the template puts it, and "back" that far the other way.
class Rail : public Component {
    Vec2 track, start;
    float back = 0;

    void Bind(Fields& f) override { f("track", track)("back", back); }
    void Awake() override { start = AnchoredPosition(); }

    // The level stands above its pieces in the tree, so it has dragged them by now.
    void Update() override {
        const Vec2 way = track.Normalized();
        SetAnchoredPosition(start +
                            way * std::clamp(Dot(AnchoredPosition() - start, way), -back, track.Length()));
    }
};
TRICKLET_COMPONENT(Rail);

}  // namespace tricklet
