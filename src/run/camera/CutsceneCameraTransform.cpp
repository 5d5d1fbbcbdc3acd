/*
 * Defines the fixed camera poses, each as position, Euler angles and field of view, and lists the
 * same three fields for the schema.
 */
#include "run/camera/CutsceneCameraTransform.h"

#include "platform/scene/Schema.h"

using Pose = CutsceneCameraTransform;

const Pose Pose::QNR2_MAINMENU{{3.85f, 0.9f, -6.62f}, {0, 285.21f, 0}, 45};
const Pose Pose::ZR2_MAINMENU{{7.55f, 2.9f, 9}, {6.45f, 272.5f, 0}, 45};
const Pose Pose::MAIN_MENU_FIRST_PLAY{{2.3f, 0.36f, -6.2f}, {358.1933f, 276.8098f, 1.658453f}, 45};
// With no third value, a pose keeps the default field of view of 34.71, narrower than the 45
// above.
const Pose Pose::QNR2_STORE{{0.23f, 0.58f, -1.5f}, {17, 134, 0}};
const Pose Pose::QNR2_MORECOINS{{0, 0, 0}, {0, 0, 0}};
const Pose Pose::QNR2_OPTIONS{{0.1f, 0.71f, 0.33f}, {14, 180, 0}};
const Pose Pose::QNR2_COSTUMES{{0.2563308f, 0.4140425f, -1.957166f}, {15, 245, 0}};
const Pose Pose::QNR2_MISSIONS{{-0.25f, 0.416f, -1.48f}, {28, -58, -1.481f}};
const Pose Pose::QNR2_ACHIEVEMENTS{{-0.72f, 0.55f, -1.2f}, {27, 243, -1.2f}};

void CutsceneCameraTransform::Describe(Schema& schema) {
    FIELD(CamPosition);
    FIELD(CamRotation);
    FIELD(CamFOV);
}
