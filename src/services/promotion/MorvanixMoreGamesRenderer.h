#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "services/promotion/DWHouseAd.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One entry of the more-games screen, on an object with a button. Until its advert has a picture it keeps the picture
/// and the text of its template.
class MorvanixMoreGamesRenderer : public Component {
public:
    void Describe(Schema& schema) override;

    void SetAdvert(DWHouseAdPtr newAdvert);
    void Click() const;

    Ref<ui::Image> picture;
    Ref<ui::Text> label;
    std::string slotName;
    DWHouseAdPtr advert;

private:
    void WhenEnabled() override { ShowAdvert(); }
    void BeforeFirstFrame() override;
    void ShowAdvert() const;
};
