/*
 * Fills one row from the rank tables in `Common`, in either its locked or its unlocked form. The
 * two forms have separate nodes, and `Init` switches one on and the other off before filling it.
 */
#include "shop/ladders/RankOption.h"

#include "app/Common.h"
#include "app/text/LanguageManager.h"
#include "level/help/HelperManager.h"
#include "shop/Looks.h"

namespace tricklet {

TRICKLET_COMPONENT(RankOption);

void RankOption::Bind(Fields& f) {
    f("unlockObj", unlockObj_)("rankImg", rankImg_)("currentMark", currentMark_);
    f("lvText", lvText_)("titleText", titleText_)("guideText", guideText_);
    f("lockObj", lockObj_)("lockImg", lockImg_)("unlockText", unlockText_);
}

void RankOption::Init(int rank, int highestUnlocked, bool isCurrent) {
    const bool locked = rank > highestUnlocked;
    // Throws for a rank beyond the table.
    const int levels = Common::RANK_LIMITS.at(rank);
    lockObj_->SetActive(locked);
    unlockObj_->SetActive(!locked);
    (locked ? lockImg_ : rankImg_)->SetSprite(HelperManager::I().GetRankSprite(rank));
    // A locked row ends here; the texts and the mark below keep whatever they had.
    if (locked) return unlockText_->SetText(GameTextWith("rank_unlockGuide", levels));

    // Rank 0 reads "Lv.1".
    lvText_->SetText(fmt::format("Lv.{}", rank + 1));
    titleText_->SetText(GameText(Common::RANK_NAMES.at(rank)));
    guideText_->SetActive(rank > 0);
    guideText_->SetText(GameTextWith("task_lv", levels));
    currentMark_->SetActive(isCurrent);
}

}  // namespace tricklet
