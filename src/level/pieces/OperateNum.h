#pragma once

#include <vector>

#include "engine/Component.h"

namespace tricklet {

class Button;
class Image;
class Text;

/// The counter (Level/Counter): minus, plus, clear and OK. It never goes below zero.
class OperateNum : public Component {
public:
    int Result = 0;
    /// With the value, after plus or minus and at OK.
    Signal<int> ClickCallBack, OkCallBack;
    Signal<> ClearCallBack;
    Ref<Button> addBtn, deleBtn, clearBtn, okBtn;

    /// Shows `value`, and makes it what the clear button returns to.
    void ClearNum(int value);

    void Bind(Fields& f) override;

protected:
    void Start() override;

private:
    void Count(int step);
    void Refresh();

    Ref<Text> resultText_;
    std::vector<Ref<Image>> btnImgs_;
    bool showResult_ = true;
    int clearNum_ = 0;
};

}  // namespace tricklet
