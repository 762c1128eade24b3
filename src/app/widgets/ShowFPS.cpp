/*
 * Counts updates over at least `updateInterval` real seconds and shows the average rate. `Start`
 * puts the label on the canvas, not under this component's node, so `OnDestroy` has to remove it.
 */
#include "app/widgets/ShowFPS.h"

#include "engine/Scene.h"

namespace tricklet {

TRICKLET_COMPONENT(ShowFPS);

void ShowFPS::Start() {
    const Ref<Node> node = Scene::I().Canvas().CreateChild("fps");
    node->SetAnchors({0, 1}, {0, 1});
    node->SetPivot({0, 1});
    node->SetAnchoredPosition({200, -400});
    node->SetSize({500, 300});
    label_ = node->Add<Text>();
    label_->SetFontSize(50);
    label_->SetColor(Color::Hex(0xFF0000));
    label_->SetAlignment(Align::TopLeft);
    lastInterval_ = std::chrono::steady_clock::now();
}

void ShowFPS::Update() {
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - lastInterval_).count();
    if (seconds < updateInterval) return;
    // Divides by the time really elapsed, not by the interval: 31 steps in 0.52 seconds give about
    // 59.6.
    label_->SetText(fmt::format("FPS: {}", static_cast<float>(frames_) / seconds));
    // Repeated with each reading, since nodes added later could cover the label.
    label_->BringToFront();
    frames_ = 0;
    lastInterval_ = now;
}

void ShowFPS::OnDestroy() {
    if (label_) label_->GetNode().Destroy();
}

}  // namespace tricklet
