#include "metagame/BannerLift.h"

#include "platform/scene/SceneObject.h"
#include "run/csNurlaRun.h"
#include "services/PluginInterface.h"

bool BannerLift::BannerShowing() {
    return PluginInterface::AdsInstance()->Banner().isShowing;
}

void BannerLift::Attach(SceneObject* panel) {
    m_Panel = panel;
    if (panel) m_RestHeight = panel->LocalPosition().y;
}

void BannerLift::Update(float gap) const {
    if (!m_Panel) return;
    const Vec3 place = m_Panel->LocalPosition();
    const float height = m_RestHeight + (BannerShowing() ? csNurlaRun::PaddedBannerHeight() + gap : 0);
    if (place.y != height) m_Panel->SetLocalPosition({place.x, height, place.z});
}
