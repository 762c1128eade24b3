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

bool Graphics::ShowFrame(Color background, const std::function<void(Painter&)>& draw) {
    if (!NeedsFrame()) return false;
    shownRevision_ = Scene::I().Revision();
    Painter& painter = Painter::I();
    painter.Frame(nullptr, WindowSize(), background, [&] { draw(painter); });
    renderer_.Present();
    return true;
}

}  // namespace tricklet
