#pragma once

#include "app/ui/MonoBase.h"
#include "app/ui/OptionData.h"
#include "engine/ui/Button.h"

namespace tricklet {

/// The cell of an advert between the levels of a list, "Promotion/NativeAdOption".
class NativeAdOption : public MonoBase {
public:
    using Entry = std::shared_ptr<OptionData>;

    /// Asks for the advert's icon, unless the cell shows that app already.
    void Init(Entry entry);
    void SetClickCall(Callback<const Entry&> call) { btnClickCall_ = std::move(call); }
    void OnHide() override;
    void BtnClick() { btnClickCall_(optionData_); }

    void Bind(Fields& f) override { f("detailImg", detailImg)("button", button); }

private:
    void Awake() override { placeholder_ = detailImg->GetSprite(); }
    void Start() override { button->onClick.Connect(this, &NativeAdOption::BtnClick); }

    Ref<Image> detailImg;
    Ref<Button> button;

    Callback<const Entry&> btnClickCall_;
    Entry optionData_;
    std::optional<std::string> lastPkg_;
    Sprite placeholder_;
};

}  // namespace tricklet
