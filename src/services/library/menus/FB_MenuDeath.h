#pragma once

#include <string>

#include "menus/MenuFwd.h"

/// A row for a friend's score on the results screen.
class FB_MenuDeath : public Component {
public:
    void Describe(Schema& schema) override;
    void AssignInformation(std::string name, std::string score, TexturePtr photo);

    Ref<ui::Text> Name;
    Ref<ui::Text> Score;
    Ref<ui::Image> Photo;
};
