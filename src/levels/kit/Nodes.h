#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Component.h"

namespace tricklet {

/// One node, several in braces, or a field that lists nodes, pieces or pictures: whichever a level has.
struct Nodes : std::vector<Ref<Node>> {
    Nodes(std::initializer_list<Ref<Node>> nodes) : vector(nodes) {}
    template <class T>
    Nodes(const Ref<T>& node) : vector{node} {}
    template <class T>
    Nodes(const std::vector<Ref<T>>& nodes) : vector(nodes.begin(), nodes.end()) {}

    bool Contains(Ref<Node> node) const { return node && std::ranges::count(*this, node) > 0; }
};

inline void Activate(const Nodes& nodes, bool active = true) {
    for (const Ref<Node>& node : nodes) node->SetActive(active);
}

inline void Deactivate(const Nodes& nodes) { Activate(nodes, false); }

/// Shows picture `index` of several, and hides the others.
inline void ActivateOnly(const Nodes& nodes, int index) {
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

/// Shows the first `count` of several marks, and hides the rest: how far a series of quick taps has got.
inline void ActivateFirst(const Nodes& nodes, int count) {
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

}  // namespace tricklet
