#include "engine/Component.h"
#include "modes/template/module/Module.h"

namespace tricklet::Modes {

/// Runs a mode by itself in a test scene, without the application's screen around it.
class Test : public Component {
    std::string mode;
    Ref<Node> listGameObj;

    void Bind(Fields& f) override { f("mode", mode)("listGameObj", listGameObj); }

    void Start() override {
        for (const Ref<Node>& child : listGameObj->Children()) child->Destroy();
        Module& module = Module::Named(mode);
        module.loader.LoadRes<Template>(module.paths.HomeList(), {this, &Test::ShowList});
    }

    void ShowList(const Template& list) {
        Module::Named(mode).build.isDebug = true;
        list.Instantiate(listGameObj);
    }
};
TRICKLET_COMPONENT_AS(Test, "Modes.Test");

}  // namespace tricklet::Modes
