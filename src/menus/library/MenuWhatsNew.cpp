/*
 * Lets either of two buttons close the what's-new panel through one shared handler. The rest
 * describes the panel's parts and entries to the schema, so that the scene can fill them in.
 */
#include "menus/library/MenuWhatsNew.h"

#include "menus/MenuHelpers.h"
#include "menus/NMenuManager.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(NewFeature);
REGISTER_COMPONENT(MenuWhatsNew);

void WhatsNewFeature::Describe(Schema& schema) {
    FIELD(Title);
    FIELD(Icon);
    FIELD(Description);
}

void NewFeature::Describe(Schema& schema) {
    FIELD(Title);
    FIELD(Description);
    FIELD(IconImage);
}

void MenuWhatsNew::Describe(Schema& schema) {
    FIELD(WhatsNewPanel);
    FIELD(FeatureContentParent);
    FIELD(FeatureItem);
    FIELD(Back);
    FIELD(Back2);
    FIELD(Features);
    FIELD(SpawnedFeatures);
}

void MenuWhatsNew::BeforeFirstFrame() {
    Back->onClick.Add(this, &MenuWhatsNew::OnBackBttnPressed);
    Back2->onClick.Add(this, &MenuWhatsNew::OnBackBttnPressed);
}

void MenuWhatsNew::OnBackBttnPressed() {
    // A press that closes an overlay leaves the panel open, so with one overlay up it takes two
    // presses to get out.
    if (Menus::IsOnScreen(WhatsNewPanel) && !NMenuManager::Manager->CloseOverlay()) WhatsNewPanel->SetActive(false);
}
