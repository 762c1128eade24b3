#include "modes/template/module/MainScript.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(MainScript);

// Not in Start: the application may ask for a level as soon as it has made the home list.
void MainScript::Awake() {
    Module& module = Mode();
    module.audio.click = click;
    module.audio.dialog_show = dialog_show;
    module.build.InitData(module.link.GetPlatform());
    module.link.Init();
}

void MainScript::OnEnable() { Mode().audio.FixPlaySoundState(Mode().link.CanSound()); }

void MainScript::OnDestroy() {
    Mode().audio.StopSound();
    Mode().audio.StopMusic();
    Mode().link.Destory();
}

}  // namespace tricklet::Modes
