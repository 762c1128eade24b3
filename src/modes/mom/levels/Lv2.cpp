/*
 * Wipes three dirt layers at once under the finger while the window is rubbed, with a squeak at
 * intervals. The amount wiped is tested when the finger lifts, so the level is not won in the
 * middle of a rub. Other things can be dragged, and are handed to Reject when let go.
 */
#include "modes/template/play/BaseLevel.h"
#include "modes/template/play/ErasableImage.h"

namespace tricklet::Mom {

/// Rub the window with a finger until each of its three layers of dirt is wiped over 40 % of its texels.
class Lv2 : public Modes::BaseLevel {
    Ref<Node> woman, thing, window;
    Sound lv_2_wash, lv_happy;
    Ref<Node> eraseImage1, eraseImage2, eraseImage3;
    Modes::ErasableImage eraseTexture1, eraseTexture2, eraseTexture3;
    /// The squeak sounds at most every 0.3 s.
    bool canPlayMusic = true;

    void Bind(Fields& f) override {
        f("woman", woman)("thing", thing)("window", window)("lv_2_wash", lv_2_wash)("lv_happy", lv_happy);
        f("eraseImage1", eraseImage1)("eraseImage2", eraseImage2)("eraseImage3", eraseImage3);
    }

    void OnStart() override {
        SetContent(2);
        SetMoveEventOnChildren(thing);
        SetMoveEvent(window);
        std::vector layers = Modes::ErasableImage::Of({eraseImage1, eraseImage2, eraseImage3});
        eraseTexture1 = std::move(layers[0]);
        eraseTexture2 = std::move(layers[1]);
        eraseTexture3 = std::move(layers[2]);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != window) return Drag(obj, gesture);
        for (Modes::ErasableImage* layer : {&eraseTexture1, &eraseTexture2, &eraseTexture3})
            layer->ErasePoint(gesture.position);
        if (!canPlayMusic) return;
        // Move events come far faster than the squeak should, so the flag drops here and a timer
        // raises it 0.3 s later.
        canPlayMusic = false;
        PlaySound(lv_2_wash);
        After(0.3f, [this] { canPlayMusic = true; });
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != window) return Reject(obj);
        CheckOver();
    }

    void CheckOver() {
        for (const Modes::ErasableImage* layer : {&eraseTexture1, &eraseTexture2, &eraseTexture3}) {
            // One layer short of the mark is enough to keep the level open, however clean the
            // other two are.
            if (!layer->IsErased(0.4f)) return;
        }
        Win();
        After(0.3f, [this] {
            PlaySound(lv_happy);
            SwitchLook(woman, "w1", "w2");
        });
        // Both delays count from the win, so her new look is on show for 0.6 s before the level
        // closes.
        After(0.9f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv2, "Mom.Lv2");

}  // namespace tricklet::Mom
