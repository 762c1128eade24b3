#include <array>

#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/storage/JsonUtils.h"
#include "level/help/HelperManager.h"
#include "level/panels/ColumnPopup.h"

namespace tricklet {
namespace {

struct FeedBackData {
    /// The reason ticked, from 0; the native side takes -1 for none.
    int Choose;
    std::optional<std::string> Remark;

    void Bind(Kestrel::JsonFields& f) { f("Choose", Choose)("Remark", Remark); }
};

bool IsBlank(std::string text) {
    constexpr std::string_view kWideSpace = "\u3000";
    for (std::size_t at; (at = text.find(kWideSpace)) != std::string::npos;)
        text.erase(at, kWideSpace.size());
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

/// A form for saying what was wrong with a hint: one of four reasons, a remark, or both.
class TipReportPanel : public ColumnPopup {
public:
    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("toggleBtns", toggleBtns_)("toggleMarks", toggleMarks_)("inputField", inputField_);
        f("okBtn", okBtn_)("okFace", okFace_).State("closeBtn", closeBtn);
        f("guideText", guideText_)("reasonLabels", reasonLabels_)("okLabel", okLabel_);
    }

    void Initialized() override {
        for (int i = 0; i < std::ssize(toggleBtns_); ++i) {
            toggleBtns_[i]->onClick.Connect(this, [this, i] { ToggleClick(i); });
        }
        inputField_->onValueChanged.Connect(this, &TipReportPanel::InputChanged);
        okBtn_->onClick.Connect(this, &TipReportPanel::Submit);
    }

protected:
    void UpdateText() override {
        static constexpr std::array kReasons = {"report_unclear", "report_wrong", "report_dead",
                                                "report_stuck"};
        SetTitle(GameText("report_title"));
        guideText_->SetText(GameText("report_guide"));
        for (std::size_t i = 0; i < reasonLabels_.size() && i < kReasons.size(); ++i)
            reasonLabels_[i]->SetText(GameText(kReasons[i]));
        if (const Ref<Text> placeholder = inputField_->Placeholder())
            placeholder->SetText(GameText("report_placeholder"));
        okLabel_->SetText(GameText("report_submit"));
    }

    void UpdatePanel() override {
        ColumnPopup::UpdatePanel();
        inputField_->SetText("");
        remark_.reset();
        reason_.reset();
        RefreshToggles();
        FitCard();
    }

private:
    void ToggleClick(int index) {
        reason_ = reason_ == index ? std::nullopt : std::optional(index);
        RefreshToggles();
    }

    void InputChanged(const std::string& text) {
        remark_ = text;
        RefreshToggles();
    }

    void RefreshToggles() {
        for (int i = 0; i < std::ssize(toggleMarks_); ++i) toggleMarks_[i]->SetActive(reason_ == i);
        const bool filled = reason_ || !IsBlank(remark_.value_or(""));
        okBtn_->SetInteractable(filled);
        okFace_->SetColor(filled ? HelperManager::I().btnNormalCol() : HelperManager::I().freeBtnDisActCol());
    }

    void Submit() {
        Close();
        SDKManager::FeedBack(Kestrel::JsonUtils::ToJson(FeedBackData{reason_.value_or(-1), remark_}));
    }

    std::vector<Ref<Button>> toggleBtns_;
    std::vector<Ref<Node>> toggleMarks_;
    Ref<InputField> inputField_;
    Ref<Text> guideText_, okLabel_;
    std::vector<Ref<Text>> reasonLabels_;
    Ref<Button> okBtn_;
    Ref<Image> okFace_;
    std::optional<int> reason_;
    std::optional<std::string> remark_;
};

TRICKLET_COMPONENT(TipReportPanel);

}  // namespace tricklet
