/*
 * Effects play through two sources on one backstage node, which a shared slot keeps between calls.
 * `InitSource` makes the node and has the connector load the clips; after that the play functions
 * look a clip up by name and do nothing when the clip or the node is missing. `Release` destroys
 * the node and empties the slot.
 */
#include "modes/spotwise/SWAudioManager.h"

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Shared.h"
#include "engine/Time.h"
#include "framework/connector/KestrelConector.h"
#include "modes/spotwise/SWConector.h"

namespace tricklet::Spotwise::SWAudioManager {
namespace {

/// The scene object that holds the two sources and runs the clap's fade.
class Sources : public Component {
public:
    AudioSource clapSource, effectSource;
    RoutineHandle fade;
};

struct Slot {
    Ref<Sources> sources;
};

Ref<Sources> Live() { return Shared<Slot>().sources; }

const Sound* Clip(const std::string& clipName) {
    // Asked first because `I()` would make a connector if there were none.
    if (!SWConector::Exists()) return nullptr;
    const auto& clips = SWConector::I().ResManager().AudioClipPair();
    if (!clips || !Kestrel::KestrelConector::I().Sound()) return nullptr;
    const auto found = clips->find(clipName);
    return found == clips->end() ? nullptr : &found->second;
}

Routine Fade(Ref<Sources> sources) {
    // The volume falls as the time rises: at 0.25 it is 0.75.
    for (float t = 0; t <= 1; t += Time::kStep) {
        sources->clapSource.SetVolume(1 - t);
        co_yield NextStep{};
    }
}

}  // namespace

void InitSource() {
    // A second call replaces the old node instead of leaving it beside the new one.
    Release();
    const Ref<Node> node = Scene::I().Backstage().CreateChild("SWAudioManager");
    Shared<Slot>().sources = node->Add<Sources>();
    SWConector::I().LoadAudio();
}

void PlayOnce(const std::string& clipName) {
    const Sound* clip = Clip(clipName);
    if (clip && Live()) Live()->effectSource.PlayOneShot(*clip);
}

void PlayContinue(const std::string& clipName) {
    const Sound* clip = Clip(clipName);
    if (clip && Live()) Live()->effectSource.Play(*clip, true);
}

void StopContinue() {
    if (Live()) Live()->effectSource.Stop();
}

void PlayBtnClick() { PlayOnce("btn_click"); }
void PlayTrue() { PlayOnce("result_true"); }
void PlayFalse() { PlayOnce("result_false"); }

void PlayWinClap() {
    const Sound* clap = Clip("clap");
    if (!clap || !Live()) return;
    // An earlier `ClapRingDown` may have left this source turned down.
    Live()->clapSource.SetVolume(1);
    Live()->clapSource.PlayOneShot(*clap);
}

void ClapRingDown() {
    const Ref<Sources> sources = Live();
    if (!sources) return;
    // Two fades at once would both set the volume, so the earlier one ends first.
    sources->fade.Stop();
    sources->fade = sources->StartRoutine(Fade(sources));
}

void Release() {
    if (const Ref<Sources> sources = Live()) sources->GetNode().Destroy();
    Shared<Slot>().sources = nullptr;
}

}  // namespace tricklet::Spotwise::SWAudioManager
