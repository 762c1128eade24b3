/*
 * Places the three node roots on the screen, maps points between world and screen, and takes
 * components through start, update and deletion. RunStarts moves running components from
 * unstarted_ to started_, the list that RunUpdates walks. DeleteDestroyed clears dead handles out
 * of started_, and RunUpdates relies on that, as it uses each handle without a null check.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace tricklet {

namespace {

constexpr Vec2 kReferenceSize{1080, 1920};

}  // namespace

Affine Camera::WorldToScreen() const {
    const Vec2 centre = Scene::I().ScreenSize() / 2;
    // On a 1080 by 1920 screen with halfHeight 5 this is 960 / 5 = 192, so a camera at (1, 0)
    // shows the world's origin at x = 540 - 192 = 348.
    const float pixelsPerUnit = centre.y / halfHeight;
    return Affine::FromPose(centre - position * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

Vec2 Camera::ToWorld(Vec2 screenPoint) const {
    const std::optional<Affine> toWorld = WorldToScreen().Inverse();
    if (!toWorld) throw Error("a camera that sees nothing has no point to give");
    return toWorld->Point(screenPoint);
}

Scene::Scene()
    : screenSize_(Engine::I().Setup().screenSize),
      canvas_(new Node("Canvas", nullptr)),
      world_(new Node("World", nullptr)),
      backstage_(new Node("Backstage", nullptr)) {
    // The smaller ratio keeps the whole reference area visible: 1440 by 1920 gives min(1.33, 1) =
    // 1, so a canvas of 1440 by 1920 units.
    const float scale = std::min(screenSize_.x / kReferenceSize.x, screenSize_.y / kReferenceSize.y);
    // Backstage is a twin of the canvas, so that a node passes between them unchanged.
    for (Node* root : {canvas_.get(), backstage_.get()}) {
        root->sizeDelta_ = screenSize_ / scale;
        root->scale_ = {scale, scale};
        root->anchoredPosition_ = screenSize_ / 2;
    }
}

void Scene::SetCamera(Camera camera) {
    camera_ = camera;
    Changed();
}

void Scene::RunStarts() {
    // By index: a start may make components, and those start in this step too.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = unstarted_[i].Get();
        // One that isn't running yet stays in unstarted_ and is tried again at the next call.
        if (!component || !component->IsRunning()) continue;
        component->started_ = true;
        started_.push_back(component);
        Guarded([&] { component->Start(); });
    }
    std::erase_if(unstarted_,
                  [](const Ref<Component>& component) { return !component || component->started_; });
}

void Scene::RunUpdates() {
    for (const Ref<Component>& handle : started_) {
        Component* component = handle.Get();
        if (component->IsRunning()) Guarded([&] { component->Update(); });
    }
}

std::size_t Scene::DeleteDestroyed() {
    if (destroyed_.empty()) return 0;
    std::size_t components = 0;
    // Everyone says goodbye before anyone is deleted, and a goodbye may destroy more.
    for (std::size_t i = 0; i < destroyed_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        for (const Ref<Component>& component : destroyed_[i]->GetAllBelow<Component>()) {
            ++components;
            component->RefreshRunning();
            // Clearing awake_ first keeps OnDestroy to one call, even when a node and its parent
            // are both listed.
            if (std::exchange(component->awake_, false)) Guarded([&] { component->OnDestroy(); });
        }
    }
    for (const Ref<Node>& node : std::exchange(destroyed_, {})) {
        // A node may already have gone with a parent earlier in the list.
        if (node) node->Detach();
    }
    std::erase_if(started_, [](const Ref<Component>& component) { return !component; });
    return components;
}

}  // namespace tricklet
