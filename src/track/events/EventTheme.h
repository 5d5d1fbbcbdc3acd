#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

class Texture;
struct Material;

/// Data asset: a seasonal event that comes round every year.
class EventTheme : public Component {
public:
    void Describe(Schema& schema) override;

    /// False too when a date cannot be read, and for an event that would run over the new year.
    bool CheckIfActive();

    /// "dd/MM", of the first day and of the day after the last; a year after that is ignored.
    std::string startDate = "01/01/2021";
    std::string endDate = "01/01/2022";
    std::shared_ptr<Texture> hoverboardSkinSprite, characterSkinSprite, eventSprite, eventBannerSprite;
    int hoverboardIndex = 0;
    int characterSkinIndex = 0;
    std::shared_ptr<Material> eventPickupMaterial;
    /// Filled by `CheckIfActive`.
    int startDay = 0, startMonth = 0, endDay = 0, endMonth = 0;
};
