/*
 * Runs two timed offers side by side, one for a character and one for a currency. On each frame a
 * running offer has its time left worked out anew, and one whose end has passed is dropped. With
 * no offer running, one is picked at random from its list and its end is set from its length.
 */
#include "metagame/sales/SalesSystem.h"

#include "platform/device/Moments.h"
#include "platform/math/Random.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(SalesSystem);

namespace {

template <class Offer>
Offer* Draw(const std::vector<Ref<Offer>>& offers, DateTime& endTime) {
    if (offers.empty()) return nullptr;
    Offer& offer = *offers[Random::Range(0, static_cast<int>(offers.size()))];
    // Has to come before the end is set, and KeepOrEnd later reads the same Timer as its upper
    // bound. Nothing bars the offer that has just ended from being drawn again.
    offer.CalculateTimeInSeconds();
    endTime = DateTime::Now().AddSeconds(offer.Timer);
    return &offer;
}

/// Keeps a running offer's time left, never more than its whole duration, and ends it once that has passed; the
/// next one is drawn a frame later.
template <class Offer>
bool KeepOrEnd(Ref<Offer>& offer, DateTime& endTime, TimeSpan& timeLeft) {
    if (!offer) return false;
    const DateTime now = DateTime::Now();
    endTime = Moments::End(endTime, now, TimeSpan::FromSeconds(offer->Timer), "the sale's end", Moments::KeptInMemory);
    timeLeft = endTime - now;
    if (endTime < now) offer = nullptr;
    return true;
}

}  // namespace

void SalesSystem::Describe(Schema& schema) {
    FIELD(SaleCharacters);
    FIELD(SaleCurrencies);
}

void SalesSystem::EveryFrame() {
    SaleCharacterControl();
    SaleCurrencyControl();
}

void SalesSystem::SaleCharacterControl() {
    if (KeepOrEnd(CurrentSaleCharacter, CharacterEndTime, CharacterSaleTimeLeft)) return;
    // An empty list gives null, so the draw is tried again on the next frame.
    CurrentSaleCharacter = SelectNewSaleCharacter();
}

void SalesSystem::SaleCurrencyControl() {
    if (KeepOrEnd(CurrentSaleCurrency, CurrencyEndTime, CurrencySaleTimeLeft)) return;
    CurrentSaleCurrency = SelectNewSaleCurrency();
}

SaleCharacter* SalesSystem::SelectNewSaleCharacter() {
    return Draw(SaleCharacters, CharacterEndTime);
}

SaleCurrency* SalesSystem::SelectNewSaleCurrency() {
    return Draw(SaleCurrencies, CurrencyEndTime);
}
