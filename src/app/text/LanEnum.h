#pragma once

namespace tricklet {

/// The game's languages. The numbers are saved.
enum class LanEnum {
    none = -1,
    en,
    cn,
    hant,
    ja,
    fr,
    de,
    ru,
    ko,
    es,
    it,
    pt,
    vi,
    ar,
    idn,
    th,
    tr,
    hi,
    tw,
    ms,
    pl
};

}  // namespace tricklet
