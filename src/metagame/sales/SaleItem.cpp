/*
 * Describes an offer's fields to the schema, shared ones before those of the character and
 * currency kinds, and turns its days, hours, minutes and seconds into one length.
 */
#include "metagame/sales/SaleItem.h"

#include "metagame/characters/CharacterData.h"
#include "platform/device/TimeSpan.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(SaleCharacter);
REGISTER_COMPONENT(SaleCurrency);

void SaleItem::Describe(Schema& schema) {
    FIELD(Name);
    FIELD(Icon);
    FIELD(SalePercentage);
    FIELD(Days);
    FIELD(Hours);
    FIELD(Minutes);
    FIELD(Seconds);
}

// 1 day, 2 hours, 3 minutes and 4 seconds give 86400 + 7200 + 180 + 4 = 93784.
void SaleItem::CalculateTimeInSeconds() {
    Timer = (TimeSpan::FromDays(Days) + TimeSpan(Hours, Minutes, Seconds)).TotalSeconds();
}

void SaleCharacter::Describe(Schema& schema) {
    SaleItem::Describe(schema);
    FIELD(linkedCharacter);
}

void SaleCurrency::Describe(Schema& schema) {
    SaleItem::Describe(schema);
    FIELD(amount);
}
