#include "level/pieces/OperateMove.h"

#include <string_view>

#include "engine/input/Input.h"
#include "level/LevelBase.h"

namespace tricklet {

TRICKLET_COMPONENT(OperateMove);

void OperateMove::Bind(Fields& f) {
    f("keys", keys_);
    f.Handler("UpBtnPointDown", [this] { UpBtnPointDown(); });
    f.Handler("RightBtnPointDown", [this] { RightBtnPointDown(); });
    f.Handler("LeftBtnPointDown", [this] { LeftBtnPointDown(); });
    f.Handler("DownBtnPointDown", [this] { DownBtnPointDown(); });
    f.Handler("ButtonUp", [this] { ButtonUp(); });
}

OperateMove::Dir OperateMove::HeldDirection() const {
    // Up comes first, so that a runner can jump without letting go of the other key.
    struct Arrow {
        Key key;
        Dir dir;
        std::string_view name;
    };
    constexpr Arrow kArrows[] = {{Key::Up, Dir::up, "up"},
                                 {Key::Right, Dir::right, "right"},
                                 {Key::Left, Dir::left, "left"},
                                 {Key::Down, Dir::down, "down"}};
    if (dir_ != Dir::none || IsLevelPaused()) return dir_;
    for (const auto& [key, dir, name] : kArrows) {
        const bool answers = keys_.empty() || keys_.find(name) != std::string::npos;
        if (answers && Input::I().IsHeld(key)) return dir;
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
