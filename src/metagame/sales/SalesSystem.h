#pragma once

#include <string>
#include <vector>

#include "metagame/sales/SaleItem.h"
#include "platform/device/DateTime.h"

/// Keeps one character offer and one currency offer running, each drawn anew when its time is up. Nothing is stored.
class SalesSystem : public Component {
public:
    void Describe(Schema& schema) override;

    void SaleCharacterControl();
    void SaleCurrencyControl();
    /// None when there are no offers.
    SaleCharacter* SelectNewSaleCharacter();
    SaleCurrency* SelectNewSaleCurrency();
    std::string CharacterSaleTimeLeftInspector() const { return CharacterSaleTimeLeft.ToString(); }
    std::string CurrencySaleTimeLeftInspector() const { return CurrencySaleTimeLeft.ToString(); }

    std::vector<Ref<SaleCharacter>> SaleCharacters;
    std::vector<Ref<SaleCurrency>> SaleCurrencies;
    Ref<SaleCharacter> CurrentSaleCharacter;
    Ref<SaleCurrency> CurrentSaleCurrency;
    DateTime CharacterEndTime, CurrencyEndTime;
    TimeSpan CharacterSaleTimeLeft, CurrencySaleTimeLeft;

private:
    void EveryFrame() override;
};
