#include <algorithm>

#include "app/Common.h"
#include "level/pieces/MyInputField.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Type a question mark into `myInputField`, in any of its three widths; blanks round it do not count.
/// Anything else is a cross, and the field is emptied.
class Level_219 : public Puzzle {
    Ref<MyInputField> myInputField;

    void Bind(Fields& f) override { f.Optional("myInputField", myInputField); }
    void Start() override {
        if (myInputField)
            myInputField->SubAction.Connect(
                this, [this](const std::string& text) { MyInputField_SubAction(text); });
    }
    void Init() override {
        Puzzle::Init();
        if (myInputField) myInputField->Clear();
    }

    void MyInputField_SubAction(std::string text) {
        for (const std::string_view blank : {" ", "\u3000"}) {
            for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank))
                text.erase(at, blank.size());
        }
        if (std::ranges::find(Common::questionMarks, text) != Common::questionMarks.end()) {
            Solve();
        } else {
            FailAndRestart();
        }
    }
};
TRICKLET_COMPONENT(Level_219);

}  // namespace tricklet
