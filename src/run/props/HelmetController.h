#pragma once

#include "platform/scene/Component.h"

/// On a character's model: the hoverboard's shield, and the helmets that go on its head.
class HelmetController : public Component {
public:
    void Describe(Schema& schema) override;

    virtual void Setup(SceneObject* helmet, SceneObject* magnetHelmet);

    /// Uses up a hoverboard; false when no shield could start.
    bool ShowHelmet();
    /// A shield that costs nothing.
    void ShowHelmetForMegaRamp();
    /// True when the shield has just run out.
    bool UpdateHelmet(float seconds);
    void HideHelmet();
    void ShowMagnetHelmet() { WearMagnetHelmet(true); }
    void HideMagnetHelmet() { WearMagnetHelmet(false); }
    bool IsActive() const { return isActive; }
    bool IsMagnetActive() const { return isMagnetActive; }

    Ref<SceneObject> HelmetBone;
    /// Hidden under a helmet.
    Ref<SceneObject> HatHair;

private:
    void StartShield(float seconds);
    void WearMagnetHelmet(bool worn);

    Ref<SceneObject> Helmet, MagnetHelmet;
    bool isActive = false;
    bool isMagnetActive = false;
};
