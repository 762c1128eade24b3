#pragma once

#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// Which of the home screen's "new" dots show.
struct RedMarkData {
    /// What a mode's entry can be.
    static constexpr int kNotOpened = 0, kNew = 1, kVisited = 2;

    /// These two dots show while false.
    bool nativeAdCard = false, themeList = true;
    int detective = kNotOpened, xmas = kNotOpened, health = kNotOpened, fleeOut = kNotOpened,
        game99 = kNotOpened, xmas2020 = kNotOpened, fool = kNotOpened, mom = kNotOpened, storm = kNotOpened,
        casino = kNotOpened;
    /// The card game.
    int herdBehavior = kNotOpened;
    int spotwise = kNotOpened, springFestival = kNotOpened;

    void Bind(Kestrel::JsonFields& f);
};

class RedMarkManager : public Kestrel::Manager {
public:
    static RedMarkManager& I() { return Shared<RedMarkManager>(); }

    /// Whoever changes it calls `SaveData`.
    RedMarkData& GetRedMarkData() { return data_; }
    void SaveData() const;
    /// Shows the theme list's dot while any of its entries is new.
    void CheckThemeRedMard();

protected:
    void Init() override;

private:
    RedMarkData data_;
};

}  // namespace tricklet
