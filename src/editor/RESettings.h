#pragma once

#include <string>
#include <string_view>

#include "core/EditorTestRun.h"
#include "editor/model/RESubscribers.h"
#include "platform/gui/Skin.h"
#include "platform/input/Key.h"
#include "platform/render/Material.h"

class RECoinSettingsListener {
public:
    virtual void OnGlobalCoinSettingsChanged() = 0;

protected:
    ~RECoinSettingsListener() = default;
};

/// The level editor's fixed numbers and shared look. What can be changed lasts until the program ends.
class RESettings {
public:
    // The layout, in pixels.
    static constexpr int HierarchyWidth = 240;
    static constexpr int InspectorWidth = 270;
    static constexpr int InspectorHeight = 700;  ///< With its header.
    static constexpr int HeirarchyTabSize = 20;
    static constexpr int ToolboxWidth = 75;
    static constexpr int WindowHeaderHeight = 32;
    static constexpr int ExplorerWidth = 270;
    static constexpr int ExplorerHeight = 400;
    static constexpr int DialogWidth = 400;
    static constexpr int DialogHeight = 150;
    static constexpr int CoinDialogWidth = 200;
    static constexpr int NumberFieldWidth = 46;
    static constexpr int SmallGap = 8;
    static constexpr int Gap = 16;
    static constexpr int LargeGap = 32;

    static constexpr float CameraHeightDamping = 20;
    static constexpr float CameraDistanceDamping = 20;
    static constexpr float CameraRotationDamping = 20;
    static constexpr float CameraDefaultHeight = 30;
    static constexpr float CameraDefaultDistance = 30;
    static constexpr float CameraRotationSpeed = 140;  ///< Degrees a second.
    static constexpr float CameraZoomSpeed = 1;

    // Units, or degrees, a second while a key is held.
    static constexpr float ObjectMoveSpeedZ = 8;
    static constexpr float ObjectMoveSpeedY = 2;
    static constexpr float ObjectMoveSpeedX = 4;
    static constexpr float ObjectMoveSpeedRot = 50;

    /// Lines over the scene are raised by this, so that the ground does not swallow them.
    static constexpr float LineLift = 0.01f;
    static constexpr float GridStepDefault = EditorTestRun::GridStepDefault;

    /// The limits apply to the triangles of `NumTilesToCheckForLimits` tiles in a row, which is what a player sees.
    static constexpr int PolyCountWarning = 25000;
    static constexpr int PolyCountError = 30000;
    static constexpr int NumTilesToCheckForLimits = 3;
    /// As many as the game's pool holds.
    static constexpr int MaxCoinsInRow = 200;
    static constexpr int MaxDebugLogs = 5000;

    /// Held while something is added to a tile, it selects the new thing.
    static inline Key CreateAndSelectModifier = Key::LeftShift;
    static inline float& Gridstep = EditorTestRun::Gridstep;
    static inline Color GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static inline Color LineObstaclePositionColor{1, 1, 0.5f, 1};
    static inline Color BoundsColor{0, 1, 0.5f, 1};

    // What every coin set is computed from, before its own offsets. Whoever changes one raises the event.
    static inline float CoinHeightCurve = 0.8f;
    static inline float CoinLength = 8;
    static inline int CoinNumberPerSpawn = 4;
    static inline RESubscribers<RECoinSettingsListener> OnCoinSettingsChanged;

    static const gui::Style& LabelSelectedStyle();
    static const gui::Style& ButtonRedStyle();
    /// How the grid and the obstacles' lines look: in their own colour, untouched by light and fog. The platform draws
    /// every line with a material like it.
    static const Material& LineMaterial();

    /// The paths of the obstacle models, from resources/Editor/ObstaclePaths.xml.
    class ResourceData {
    public:
        static constexpr std::string_view ObstaclePath = "Obstacles/";
        static constexpr std::string_view NormalObstaclePath = ObstaclePath;

        /// By environment and kind, as "Park_Avoid_2"; empty for a name that the table lacks. A path that ends in a
        /// slash names no model.
        static std::string Path(std::string_view name);
        static std::size_t Count();
    };
};
