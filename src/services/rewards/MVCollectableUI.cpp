/*
 * Lets the player collect a finished run. UpdateInfo binds the button, and CollectClick empties
 * the run, pays its coins and redraws the row.
 */
#include "services/rewards/MVCollectableUI.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/rewards/MVCollectableRun.h"
#include "services/rewards/PayReward.h"

REGISTER_COMPONENT(MVCollectableUI);

void MVCollectableUI::Describe(Schema& schema) {
    FIELD(PlayerName);
    FIELD(RunsToDo);
    FIELD(Icon);
    FIELD(Collect);
    FIELD(AmountNeeded);
    FIELD(Locked);
    FIELD(CollectableRun);
    OPERATION(UpdateInfo);
    OPERATION(CollectClick);
}

void MVCollectableUI::UpdateInfo() {
    if (!CollectableRun) return;
    // Removing first keeps a single binding when UpdateInfo is called again, so one click makes
    // one call.
    Collect->onClick.Remove(this, &MVCollectableUI::CollectClick);
    Collect->onClick.Add(this, &MVCollectableUI::CollectClick);
}

void MVCollectableUI::CollectClick() {
    if (!CollectableRun || !CollectableRun->ReadyToCollect) return;
    CollectableRun->Collect();
    PayReward(Goods::Coins, CollectableRun->Reward);
    AmountNeeded->SetActive(true);
    Collect->Object().SetActive(false);
    // Read after Collect has zeroed RunsDone, so a goal of 10 shows "0/10 Runs".
    RunsToDo->text = fmt::format("{}/{} Runs", CollectableRun->RunsDone, CollectableRun->RunsToDo);
}
