#include "modes/template/dialogs/OverDialog.h"

namespace tricklet::Modes {

/// Shows the progress as a percentage, and as a picture that fills up.
class WaveOverDialog : public OverDialog {
    Ref<Image> lightImg;
    /// Holds the "text".
    Ref<Node> progressObj;

    void Bind(Fields& f) override {
        OverDialog::Bind(f);
        f("lightImg", lightImg)("progressObj", progressObj);
    }

    void RefreshPersentLabel() override {
        const float progress = Mode().Progress();
        progressObj->SetActive(!IsDone());
        progressObj->Find("text")->Get<Text>()->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
        lightImg->SetFillAmount(progress);
        RecordCompletion();
    }
};
TRICKLET_COMPONENT(WaveOverDialog);

}  // namespace tricklet::Modes
