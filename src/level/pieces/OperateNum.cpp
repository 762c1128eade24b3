/*
 * Keeps a number that plus and minus change by one and OK reports. Changes made by the buttons or
 * ClearNum end in Refresh, which writes the text only if showResult_ is set.
 */
#include "level/pieces/OperateNum.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "level/help/HelperManager.h"

namespace tricklet {

TRICKLET_COMPONENT(OperateNum);

void OperateNum::Bind(Fields& f) {
    f("showResult", showResult_)("addBtn", addBtn)("deleBtn", deleBtn)("okBtn", okBtn)
        .Optional("clearBtn", clearBtn);
    f("resultText", resultText_)("btnImgs", btnImgs_).State("Result", Result);
}

void OperateNum::Start() {
    addBtn->onClick.Connect(this, [this] { Count(1); });
    deleBtn->onClick.Connect(this, [this] { Count(-1); });
    okBtn->onClick.Connect(this, [this] { OkCallBack(Result); });
    if (clearBtn) {
        clearBtn->onClick.Connect(this, [this] {
            // Listeners still see the old Result here. One that calls ClearNum(5) also changes
            // what the next line returns to, as clearNum_ is read afterwards.
            ClearCallBack();
            ClearNum(clearNum_);
        });
    }
    resultText_->SetActive(showResult_);
    HelperManager::I().Dress(btnImgs_, SpriteSet::Button);
    Refresh();
}

void OperateNum::Count(int step) {
    // At 0, minus gives max(-1, 0) = 0, and the listeners are still told.
    Result = step > 0 ? Result + step : std::max(Result + step, 0);
    ClickCallBack(Result);
    Refresh();
}

void OperateNum::ClearNum(int value) {
    Result = clearNum_ = value;
    Refresh();
}

void OperateNum::Refresh() {
    if (showResult_) resultText_->SetText(std::to_string(Result));
}

}  // namespace tricklet
