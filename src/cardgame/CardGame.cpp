/*
 * Forwards the `ICardGame` calls to the card game's own managers, so that the theme screens need
 * to know only that interface. `Install` registers the one shared adapter.
 */
#include "cardgame/CardGame.h"

#include "cardgame/HBData.h"
#include "themes/modules/StandaloneModes.h"

namespace tricklet::CardGame {
namespace {

class CardGameEntry : public ICardGame {
public:
    void LoadAssets() override { HBResourcesManager::I().LoadAssets(); }
    void Release() override { HBResourcesManager::Drop(); }
    float TodayPeopleRate() override { return HBDataManager::I().HBSaveData().todayPeopleRate; }
};

}  // namespace

void Install() { ICardGame::Install(Shared<CardGameEntry>()); }

}  // namespace tricklet::CardGame
