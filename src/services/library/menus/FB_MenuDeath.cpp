/*
 * Fills one row with a name, a score that arrives as finished text, and a photo, moving each
 * argument into its widget.
 */
#include "services/library/menus/FB_MenuDeath.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(FB_MenuDeath);

void FB_MenuDeath::Describe(Schema& schema) {
    FIELD(Name);
    FIELD(Score);
    FIELD(Photo);
}

void FB_MenuDeath::AssignInformation(std::string name, std::string score, TexturePtr photo) {
    Name->text = std::move(name);
    Score->text = std::move(score);
    Photo->sprite = std::move(photo);
}
