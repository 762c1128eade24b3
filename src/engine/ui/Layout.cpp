/*
 * Settles sizes and places from the top of a node tree downwards. `Flush` starts at the canvas and
 * follows only marked children, while `Rebuild` starts at a given node and ignores marks. Both go
 * through `LayOut`, which fits a node, has its group arrange the children and then descends. The
 * preferred and own sizes are worked out on demand, passing through groups where there are any.
 */
#include "engine/ui/Layout.h"

#include "engine/Scene.h"
#include "engine/draw/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace tricklet {

TRICKLET_COMPONENT(LayoutElement);
TRICKLET_COMPONENT(SizeFitter);

namespace {

template <class T>
T* Enabled(const Node& node) {
    // A disabled component counts as missing, so measuring falls through to the next source.
    T* component = node.GetRaw<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Dimensions FitOf(const Node& node) {
    const auto* fitter = Enabled<SizeFitter>(node);
    return fitter ? fitter->Fit() : Dimensions{};
}

/// A plain rectangle has no size of its own, unlike a text that happens to be empty.
const Graphic* MeasurableGraphic(const Node& node) {
    const auto* graphic = Enabled<Graphic>(node);
    const bool measurable =
        graphic && (graphic->PreferredWidth() > 0 || graphic->PreferredHeight(node.Size().x) > 0);
    return measurable ? graphic : nullptr;
}

/// What the parent's group dictates is not the node's own fitter's to change.
Dimensions DictatedTo(const Node& node) {
    const auto* group = node.Parent() ? Enabled<LayoutGroup>(*node.Parent()) : nullptr;
    return group && LayoutGroup::TakesPart(node) ? group->Control() : Dimensions{};
}

void ApplyFitter(Node& node) {
    const Dimensions fit = FitOf(node);
    if (fit == Dimensions{}) return;
    const Dimensions dictated = DictatedTo(node);
    // Width goes before height, because the height is measured at the width the node has by then.
    if (fit.width && !dictated.width) node.SetWidth(Layouts::PreferredWidth(node));
    if (fit.height && !dictated.height) node.SetHeight(Layouts::PreferredHeight(node));
}

/// Preferred sizes don't depend on where things stand at present, so one pass from the top settles a tree.
void LayOut(Node& node, bool everything) {
    // The fitter runs before the group, which arranges its members inside the node's size.
    ApplyFitter(node);
    if (auto* group = Enabled<LayoutGroup>(node)) group->Arrange();
    for (const auto& child : node.ChildList()) {
        // Hidden children are passed over before their mark is taken, so a marked one keeps it for
        // a later pass.
        if (!child->IsActiveSelf() || child->IsEnding()) continue;
        // Asked after `Arrange`, so children that it has just resized and thereby marked are
        // visited in this same pass. An unmarked child ends the descent, which relies on marks
        // reaching every node above a change.
        if (everything || child->TakeLayoutInvalidation()) LayOut(*child, everything);
    }
    // The resizing above has marked the node again.
    node.TakeLayoutInvalidation();
}

}  // namespace

void Layouts::Flush() {
    Node& canvas = Scene::I().Canvas();
    if (canvas.TakeLayoutInvalidation()) LayOut(canvas, false);
}

void Layouts::Rebuild(Ref<Node> node) { LayOut(*node, true); }

float Layouts::PreferredWidth(const Node& node) {
    const auto* element = Enabled<LayoutElement>(node);
    // An element that sets no width does not end the search; the group or graphic still answers.
    if (element && element->PreferredWidth()) return *element->PreferredWidth();
    if (const auto* group = Enabled<LayoutGroup>(node)) return group->PreferredWidth();
    if (const auto* graphic = MeasurableGraphic(node)) return graphic->PreferredWidth();
    return node.Size().x;
}

float Layouts::PreferredHeight(const Node& node, float width) {
    const auto* element = Enabled<LayoutElement>(node);
    if (element && element->PreferredHeight()) return *element->PreferredHeight();
    if (const auto* group = Enabled<LayoutGroup>(node)) return group->PreferredHeight(width);
    // The graphic is measured at the width passed in, which may differ from the node's present
    // one.
    if (const auto* graphic = MeasurableGraphic(node)) return graphic->PreferredHeight(width);
    return node.Size().y;
}

float Layouts::OwnWidth(const Node& node) { return FitOf(node).width ? PreferredWidth(node) : node.Size().x; }

float Layouts::OwnHeight(const Node& node, float width) {
    // Without a fitter for the height, `width` plays no part.
    return FitOf(node).height ? PreferredHeight(node, width) : node.Size().y;
}

void Read(const FieldValue& value, Dimensions& out) {
    out = value.Choice<Dimensions>({{"width", {true, false}},
                                    {"height", {false, true}},
                                    {"both", {true, true}},
                                    {"none", {false, false}}});
}

void LayoutElement::Bind(Fields& f) {
    f("ignore", ignored_)("width", width_)("height", height_)("flexible", flexible_);
}

void SizeFitter::Bind(Fields& f) { f("fit", fit_); }

}  // namespace tricklet
