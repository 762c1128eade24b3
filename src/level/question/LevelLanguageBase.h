#pragma once

#include <vector>

#include "engine/Component.h"

namespace tricklet {

class Text;
struct LevelInfo;

/// Lays out a level's question. It stands on the level's root, where `LevelBase::Show` finds and drives it.
class LevelLanguageBase : public Component {
public:
    static constexpr float kFontSize = 64, kLineWidth = 920;

    /// Shows the question, and answers its height in canvas units.
    virtual float Init(const LevelInfo& guide);
    /// These keep their size on screen when the level shrinks.
    virtual void AddTexTrans(const std::vector<Ref<Node>>& nodes);
    /// Makes up for the level having been scaled by `scale`.
    virtual void RepaireTextSize(float scale);
    /// Hangs `content` from the play screen's top bar.
    virtual void UpdatePos();

    void Bind(Fields& f) override;

    Ref<Node> content;
    Ref<Text> queText;
    /// The question stands in its final place; the level's `Init` is yet to run.
    Signal<> placed;

protected:
    virtual void UpdatePanel();
    virtual void UpdateQueTextAlign();

    std::string question;
    std::vector<Ref<Node>> texTrans;
    /// The question's width on one line, and its height when wrapped.
    Vec2 preferredSize;
};

}  // namespace tricklet
