#include "platform/draw/Graphics.h"

#include "engine/Scene.h"
#include "engine/draw/Painter.h"

namespace tricklet {

EngineSetup Graphics::Equip(EngineSetup setup) {
    setup.renderer = &renderer_;
    setup.rasteriser = &rasteriser_;
    setup.textLayout = &textLayout_;
    Invalidate();
    return setup;
}

bool Graphics::NeedsFrame() const { return shownRevision_ != Scene::I().Revision(); }

void Graphics::Repaint() {
    Invalidate();
    repaint_ = true;
}

bool Graphics::ShowFrame(Color background, const std::function<void(Painter&)>& draw) {
    if (!NeedsFrame()) return false;
    const Scene& scene = Scene::I();
    shownRevision_ = scene.Revision();
    onlyBreaths_ = std::exchange(shownFirmRevision_, scene.FirmRevision()) == scene.FirmRevision();
    Painter& painter = Painter::I();
    if (std::exchange(repaint_, false)) painter.ForgetShown();
    const auto redraw = renderer_.ShowsParts() ? Painter::Redraw::Changes : Painter::Redraw::All;
    const auto frame = [&] { draw(painter); };
    painter.Frame(nullptr, WindowSize(), background, frame, redraw);
    if (!renderer_.Present(painter.Drawn())) painter.ForgetShown();
    return true;
}

}  // namespace tricklet
