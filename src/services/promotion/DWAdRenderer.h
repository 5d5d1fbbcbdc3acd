#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "services/promotion/DWHouseAd.h"

/// Shows the next house advert of a slot on its object's mesh, each time it is switched on.
class DWAdRenderer : public Component {
public:
    void Describe(Schema& schema) override;

    /// Without an advert or a picture, the mesh keeps the picture that it has.
    void SetAdvert(DWHouseAdPtr newAdvert);
    /// Opens the advert's store page, or the default one.
    void Click() const;

    std::string slotName;
    std::string defaultLocationAndroid;  ///< A package id.
    DWHouseAdPtr advert;

private:
    void WhenEnabled() override;
};
