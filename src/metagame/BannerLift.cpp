/*
 * Raises a panel by the banner's height while one shows, always from the height stored on
 * attaching, so repeated updates never add up.
 */
#include "metagame/BannerLift.h"

#include "menus/MenuHelpers.h"
#include "platform/scene/SceneObject.h"
#include "run/csNurlaRun.h"

void BannerLift::Attach(SceneObject* panel) {
    m_Panel = panel;
    if (panel) m_RestHeight = panel->LocalPosition().y;
}

void BannerLift::Update(float gap) const {
    if (!m_Panel) return;
    const float lift = Menus::IsBannerShowing() ? csNurlaRun::PaddedBannerHeight() + gap : 0;
    Menus::SetLocalHeight(*m_Panel, m_RestHeight + lift);
}
