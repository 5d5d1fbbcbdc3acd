#pragma once

#include <string>

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"

class CharacterData;

/// An offer that lasts for a time.
class SaleItem : public Component {
public:
    void Describe(Schema& schema) override;
    /// Fills `Timer`.
    void CalculateTimeInSeconds();

    std::string Name;
    TexturePtr Icon;
    int SalePercentage = 0;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    float Timer = 0;  ///< The whole duration, in seconds.
};

class SaleCharacter : public SaleItem {
public:
    void Describe(Schema& schema) override;

    Ref<CharacterData> linkedCharacter;
};

class SaleCurrency : public SaleItem {
public:
    void Describe(Schema& schema) override;

    int amount = 0;
};
