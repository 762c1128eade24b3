/*
 * Runs the countdown of a remotely announced sale. Init decides whether the sale is on and shows
 * or hides the cell, then Update redraws the remaining time until it reaches zero. The running_
 * flag ties the two to the button: it is true only while sale_ holds a value, and a press does
 * nothing once it is false.
 */
#include "shop/store/SpSaleCell.h"

#include "app/services/SDKManager.h"
#include "framework/storage/JsonUtils.h"
#include "framework/storage/TimeText.h"
#include "level/LevelManager.h"
#include "shop/Looks.h"
#include "shop/store/Grants.h"

namespace tricklet {
namespace {

using namespace std::chrono_literals;

struct SaleRecord {
    bool isOpen = false;
    std::string endTime;

    void Bind(Kestrel::JsonFields& f) { f("isOpen", isOpen)("endTime", endTime); }
};

std::optional<SpecialEvent> ReadSale() {
    const auto record = Kestrel::JsonUtils::ToObject<SaleRecord>(SDKManager::GetOnlineParam("xmas_sale"));
    if (!record) return {};
    // Fractions of a second and the "Z" of UTC say nothing that matters here.
    const auto end =
        Kestrel::Utils::StringToDateTime(record->endTime.substr(0, record->endTime.find_first_of(".Z")));
    if (!end) return {};
    return SpecialEvent{record->isOpen, *end};
}

Kestrel::TimeSpan TimeLeft(const SpecialEvent& sale) {
    // Now() is local time, so the offset is taken off to compare in UTC: 10:00 at an offset of two
    // hours counts as 08:00. The result is negative after the end.
    return sale.endTime - (Device::I().Now() - Device::I().UtcOffset());
}

}  // namespace

TRICKLET_COMPONENT(SpSaleCell);

void SpSaleCell::Awake() {
    spBtn_->onClick.Connect(this, [this] {
        if (running_) Grants::SpecialSale();
    });
}

void SpSaleCell::Init() {
    // A failed read leaves sale_ empty, so the next Init tries again; a successful one is kept.
    if (!sale_) sale_ = ReadSale();
    running_ = !Grants::HasNoAds() && LevelManager::I().CurrentLanSort().sale && sale_ && sale_->isOpen &&
               TimeLeft(*sale_) >= 0ms;
    SetActive(running_);
    PaintOffer(spBtn_, running_);
    Update();
}

void SpSaleCell::Update() {
    if (!running_) return;
    const auto left = std::max(TimeLeft(*sale_), 0ms);
    // Hours are not wrapped into days: 49 h 5 min 7 s reads "49 : 05 : 07".
    spTime_->SetText(fmt::format("{:02} : {:02} : {:02}", left / 1h, left / 1min % 60, left / 1s % 60));
    // At zero the cell stays visible and only the button is repainted.
    if (left > 0ms) return;
    running_ = false;
    PaintOffer(spBtn_, false);
}

}  // namespace tricklet
