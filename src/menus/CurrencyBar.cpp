/*
 * Binds the currency bar's parts to their scene fields and writes its counters.
 */
#include "menus/CurrencyBar.h"

#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(CurrencyBar);

void CurrencyBar::Describe(Schema& schema) {
    FIELD(position);
    // The label is registered under its counter's name, so the scene data need not know about
    // Counter.
    schema.Field("coinsCount", coinsCount.label);
    schema.Field("gemsCount", gemsCount.label);
    schema.Field("premiumCurrencyCount", premiumCurrencyCount.label);
    schema.Field("hoverboardCount", hoverboardCount.label);
    FIELD(settingsBtn);
    FIELD(hoverboardPlusBtn);
    FIELD(currencyPlusButton);
}

void CurrencyBar::Counter::Show(int amount) {
    // Skips formatting the text again while the amount stays the same.
    if (shown.Changes(amount)) label->text = Numbers::Grouped(amount);
}
