#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/input/Pointer.h"

namespace tricklet {

class Text;

/// Shows one of several texts; a tap opens the list of them in front of everything else.
class Dropdown : public PointerHandler {
public:
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    /// Keeps the chosen index as far as the new list allows, and raises nothing.
    void SetOptions(std::vector<std::string> options);
    /// The chosen option's index.
    int Value() const { return value_; }
    /// Raises `onValueChanged` when that is a change.
    void SetValue(int index);

    bool IsOpen() const { return IsLive(overlay_); }
    void Open();
    void Close();

    void Bind(Fields& f) override;
    void OnPointerClick(const PointerEvent&) override { Open(); }

protected:
    void Awake() override { Choose(value_); }
    void OnDisable() override { Close(); }

private:
    void Choose(int index);
    Ref<Node> AddRow(Ref<Node> parent, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> label_;
    Template list_, row_;
    Ref<Node> overlay_;
};

}  // namespace tricklet
