/*
 * Loads and saves the dots' states as one JSON record, and derives the theme list's dot from the
 * modes counted for that list.
 */
#include "app/progress/RedMarkManager.h"

#include "framework/storage/FileUtils.h"

namespace tricklet {
namespace {

constexpr std::string_view kStoreKey = "RedMardSaveDataPath";

}  // namespace

void RedMarkData::Bind(Kestrel::JsonFields& f) {
    f("nativeAdCard", nativeAdCard)("themeList", themeList)("detective", detective)("xmas", xmas);
    f("health", health)("fleeOut", fleeOut)("game99", game99)("xmas2020", xmas2020)("fool", fool);
    f("mom", mom)("storm", storm)("casino", casino)("herdBehavior", herdBehavior);
    f("spotwise", spotwise)("springFestival", springFestival);
}

void RedMarkManager::Init() {
    // When no saved record can be read, the defaults apply: no mode opened and the theme list's
    // dot hidden.
    data_ = Kestrel::FileUtils::ReadData<RedMarkData>(kStoreKey).value_or(RedMarkData());
}

void RedMarkManager::SaveData() const { Kestrel::FileUtils::SaveData(kStoreKey, data_); }

void RedMarkManager::CheckThemeRedMard() {
    // Detective, casino, spotwise and springFestival are not counted here. If storm alone is kNew,
    // the count is 1, themeList becomes false and the dot shows; the data is saved only when the
    // flag flips.
    const std::array listed{data_.xmas, data_.health, data_.fleeOut, data_.game99,      data_.xmas2020,
                            data_.fool, data_.mom,    data_.storm,   data_.herdBehavior};
    const bool nothingNew = std::ranges::count(listed, RedMarkData::kNew) == 0;
    if (std::exchange(data_.themeList, nothingNew) != nothingNew) SaveData();
}

}  // namespace tricklet
