#pragma once

#include "engine/Component.h"
#include "engine/draw/Sprite.h"

namespace tricklet {

class Text;

/// A square of a puzzle in which paths join numbers. Level/cells/NumsCell is one.
class NumsCell : public Component {
public:
    struct Place {
        int column = 0, row = 0;

        bool operator==(const Place&) const = default;
    };

    /// The number stays hidden until `UpdateText`.
    void Init(int v, int st, Place pos);
    void UpdateView(Color color, const Sprite& sprite);
    /// Takes `v` as its value, and shows it if it is above 0.
    void UpdateText(int v);

    int value = 0;
    /// The path that it belongs to.
    int step = 0;
    Place arrayPos;

    void Bind(Fields& f) override;

private:
    void ShowNumber(bool shown);

    Ref<Node> textBg;
    Ref<Text> vText;
};

}  // namespace tricklet
