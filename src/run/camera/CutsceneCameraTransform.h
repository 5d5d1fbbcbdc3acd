#pragma once

#include "platform/math/Math.h"

class Schema;

/// A fixed pose of the main camera.
struct CutsceneCameraTransform {
    static const CutsceneCameraTransform QNR2_MAINMENU, ZR2_MAINMENU, MAIN_MENU_FIRST_PLAY, QNR2_STORE, QNR2_MORECOINS,
        QNR2_OPTIONS, QNR2_COSTUMES, QNR2_MISSIONS, QNR2_ACHIEVEMENTS;

    void Describe(Schema& schema);

    Vec3 CamPosition;
    /// Euler angles.
    Vec3 CamRotation;
    float CamFOV = 34.71f;
};
