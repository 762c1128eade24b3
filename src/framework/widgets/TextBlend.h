#pragma once

#include "engine/draw/Text.h"

namespace tricklet::Kestrel {

enum class Axis { Horizontal, Vertical };

/// A `Text` that runs right to left while the language is Arabic, and can type itself out. It looks
/// at the language whenever its text is set, so a screen sets its texts again from `UpdateText`.
///
/// Further fields: "RTL_Force" and "RTL_Ignore" (always, never right to left; the first wins);
/// "ForceTextAnchor" (stay on the left although right to left).
class TextBlend : public Text {
public:
    /// Seconds from one typed character to the next.
    static constexpr float INTERVAL = 0.08f;

    virtual bool RTL() const;
    void SetText(std::string text) override;
    Align ShownAlignment() const override;

    /// Gives the node the text's own width, or its height at the present width.
    void SetLayout(Axis axis);
    void SetAllLayout();
    /// The same with `axis` at most `maxValue` long; the other side follows.
    void SetLayoutWithFixed(Axis axis, float maxValue);

    /// Shows the text one character at a time, then calls back; at once for an empty text.
    void PlayEffect(Callback<> call);
    /// Shows the rest at once.
    void EffectEnd();

    void Bind(Fields& f) override;

    bool RTL_Force = false, RTL_Ignore = false, ForceTextAnchor = false;

protected:
    void Awake() override;

private:
    Routine Reveal();

    /// What `RTL` answered when the text was set.
    bool mirrored_ = false;
    RoutineHandle reveal_;
    Callback<> effectCall_;
};

/// Whether the connector's language is written from right to left.
bool LanguageIsRightToLeft();

}  // namespace tricklet::Kestrel
