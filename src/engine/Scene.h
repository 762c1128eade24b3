#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Shared.h"

namespace tricklet {

/// Looks at the world root, where physics scenes stand. Orthographic.
struct Camera {
    Vec2 position;
    /// World units from the middle of the screen to its top edge.
    float halfHeight = 5;

    Affine WorldToScreen() const;
    Vec2 ToScreen(Vec2 worldPoint) const { return WorldToScreen().Point(worldPoint); }
    Vec2 ToWorld(Vec2 screenPoint) const;
};

/// The three trees of nodes, and the screen that they are shown on.
class Scene {
public:
    static Scene& I() { return Shared<Scene>(); }
    Scene();

    /// The phone's screen in pixels, whatever the size of the window.
    Vec2 ScreenSize() const { return screenSize_; }

    /// Fills the screen: 1080 units wide on screens narrower than 9:16, else 1920 high.
    Node& Canvas() const { return *canvas_; }
    /// Physics scenes, in metres, seen through `camera`. They are drawn where the canvas holds a
    /// `WorldView`.
    Node& World() const { return *world_; }
    /// Active, but never drawn or hit: services, pooled and parentless nodes.
    Node& Backstage() const { return *backstage_; }

    const Camera& GetCamera() const { return camera_; }
    void SetCamera(Camera camera);

    /// Rises whenever something that can be seen has changed. Equal revisions need no new frame.
    std::uint64_t Revision() const { return revision_; }
    /// The same, but not for what merely breathes: the animations that loop for ever, such as a pulsing
    /// button. A screen on which nothing else changes may be drawn less often.
    std::uint64_t FirmRevision() const { return firmRevision_; }
    void Changed() {
        ++revision_;
        if (breaths_ == 0) ++firmRevision_;
    }

    /// While one lives, what changes merely breathes.
    class Breath {
    public:
        Breath() { ++Scene::I().breaths_; }
        ~Breath() { --Scene::I().breaths_; }
        Breath(const Breath&) = delete;
        Breath& operator=(const Breath&) = delete;
    };

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void RunStarts();
    void RunUpdates();
    /// Returns how many components went.
    std::size_t DeleteDestroyed();

    Vec2 screenSize_;
    Camera camera_;
    std::uint64_t revision_ = 1, firmRevision_ = 1;
    int breaths_ = 0;
    std::vector<Ref<Component>> unstarted_, started_;
    std::vector<Ref<Node>> destroyed_;
    std::unique_ptr<Node> canvas_, world_, backstage_;
};

}  // namespace tricklet
