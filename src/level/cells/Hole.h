#pragma once

#include "engine/Component.h"

namespace tricklet {

/// A hole that one creature at a time rises from and sinks into. Level/cells/Hole is one.
class Hole : public Component {
public:
    /// Takes `target` in and raises it. Fingers find it only once it is up.
    void InHole(Ref<Node> target);
    /// Lowers the last one taken in, if any, and then runs `ChildOutAction`.
    void HoleOut();

    Callback<> ChildOutAction;

    void Bind(Fields& f) override { f("topAn", topAn)("bottomAn", bottomAn)("content", content); }

private:
    /// Where the creature's pivot is when it is up and down, and its parent, which hides what is underground.
    Ref<Node> topAn, bottomAn, content;
    Ref<Node> child_;
};

}  // namespace tricklet
