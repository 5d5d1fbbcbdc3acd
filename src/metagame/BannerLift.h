#pragma once

#include "platform/scene/Ref.h"

class SceneObject;

/// Keeps a panel at the bottom of a screen clear of the advert banner.
class BannerLift {
public:
    /// Takes the panel's present height as its place without a banner. None is allowed.
    void Attach(SceneObject* panel);
    /// `gap` is kept free above the banner, in canvas units.
    void Update(float gap = 0) const;

private:
    Ref<SceneObject> m_Panel;
    float m_RestHeight = 0;
};
