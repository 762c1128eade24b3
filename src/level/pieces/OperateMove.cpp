/*
 * Reports the held direction at every update, not only when it changes. The pad's handlers set
 * dir_, HeldDirection falls back on the arrow keys when no pad button is down, and Update raises
 * the one matching signal.
 */
#include "level/pieces/OperateMove.h"

#include "engine/input/Input.h"
#include "level/LevelBase.h"

namespace tricklet {

TRICKLET_COMPONENT(OperateMove);

void OperateMove::Bind(Fields& f) {
    f.Handler("UpBtnPointDown", [this] { UpBtnPointDown(); });
    f.Handler("RightBtnPointDown", [this] { RightBtnPointDown(); });
    f.Handler("LeftBtnPointDown", [this] { LeftBtnPointDown(); });
    f.Handler("DownBtnPointDown", [this] { DownBtnPointDown(); });
    f.Handler("ButtonUp", [this] { ButtonUp(); });
    f("keys", keys_);
}

OperateMove::Dir OperateMove::HeldDirection() const {
    // Up comes first, so that a runner can jump without letting go of the other key.
    constexpr std::pair<Key, Dir> kKeys[] = {
        {Key::Up, Dir::up}, {Key::Right, Dir::right}, {Key::Left, Dir::left}, {Key::Down, Dir::down}};
    // A pad button wins over the keys. During a pause the keys are not read, so the answer is none
    // unless a pad button is still down.
    if (dir_ != Dir::none || IsLevelPaused()) return dir_;
    for (const auto& [key, dir] : kKeys) {
        const bool vertical = dir == Dir::up || dir == Dir::down;
        // Skips the axis the pad does not answer: "leftRight" passes over Up and Down, while "all"
        // matches neither name and keeps all four keys.
        if (keys_ == (vertical ? "leftRight" : "upDown")) continue;
        if (Input::I().IsHeld(key)) return dir;
    }
    return Dir::none;
}

bool OperateMove::IsLevelPaused() const {
    const Ref<LevelBase> level = GetNode().GetInParents<LevelBase>();
    return level && level->IsPaused();
}

void OperateMove::Update() {
    switch (HeldDirection()) {
        case Dir::none: PointUpBack(); break;
        case Dir::up: UpCallBack(); break;
        case Dir::right: RightCallBack(); break;
        case Dir::left: LeftCallBack(); break;
        case Dir::down: DownCallBack(); break;
    }
}

}  // namespace tricklet
