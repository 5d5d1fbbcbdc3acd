#pragma once

#include <memory>

#include "editor/controls/GUIPopup.h"
#include "editor/scene/REBaseInstance.h"
#include "track/level/LevelEnums.h"

class JsonNode;
class RETileData;
class RETileInstance;

/// A named run of tiles that the game lays as one piece. It is at once the segment's data and its presence in the
/// scene, where its tiles follow each other along z.
class RESegmentInstance : public REBaseInstance {
public:
    using TileList = std::vector<std::unique_ptr<RETileInstance>>;

    RESegmentInstance();
    ~RESegmentInstance() override;

    const std::string& Name() const { return m_Name; }
    /// Leaves it clean: a new name reaches the level storage in a request of its own.
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Changed since it was read or uploaded.
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

    // The run speeds that it is meant for; a maximum of 0 is none.
    float MinSpawn() const { return m_MinSpawn; }
    void SetMinSpawn(float speed) { Set(m_MinSpawn, speed); }
    float MaxSpawn() const { return m_MaxSpawn; }
    void SetMaxSpawn(float speed) { Set(m_MaxSpawn, speed); }
    /// The triangles of its heaviest stretch, as last counted in the scene.
    int MaxPolyCount() const { return m_MaxPolyCount; }
    void SetMaxPolyCount(int triangles) { Set(m_MaxPolyCount, triangles); }
    /// It takes part in a test run.
    bool ShouldTest() const { return m_ShouldTest; }
    void SetShouldTest(bool test) { Set(m_ShouldTest, test); }
    SegmentSpawnLoc SegmentLocation() const { return m_SegmentLocation; }
    void SetSegmentLocation(SegmentSpawnLoc location);
    enCellTheme CellTheme() const { return m_CellTheme; }
    void SetCellTheme(enCellTheme theme);

    const TileList& Tiles() const { return m_Tiles; }
    bool Holds(const RETileData& tile) const;
    /// Appends it, and shows it if the segment is in the scene.
    RETileInstance& AddTileToSegment(std::unique_ptr<RETileInstance> tile);
    // Each ignores a placement that is not this segment's.
    void RemoveTileFromList(RETileInstance& tile);
    void MoveTileUpList(const RETileInstance& tile) { MoveTile(tile, -1); }
    void MoveTileDownList(const RETileInstance& tile) { MoveTile(tile, 1); }
    void RemovePlacementsOf(const RETileData& tile);

    /// 0 outside the list.
    int GetPolysAtTileIndex(int index) const;
    /// The most triangles of that many tiles in a row.
    int GetMaxPolys(int numTilesToCheck) const;

    /// Takes all of a record but its name and its tiles.
    void ReadProperties(const JsonNode& segmentNode);
    /// Its record in the segments file, after a line feed.
    std::string ConstructJSONString() const;

    std::string _GetHeirarchyName() const override { return m_IsEditorDevVersion ? m_Name + " [DEV]" : m_Name; }
    void _DrawExpandedGUI(int level) override;
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override;
    void _Refresh() override;
    int _GetPolyCountIncludingChildren() const override { return GetMaxPolys(static_cast<int>(m_Tiles.size())); }
    enCellTheme Theme() const override { return m_CellTheme; }

private:
    /// Whether that was a change.
    template <class T>
    bool Set(T& field, T value) {
        const bool differs = std::exchange(field, value) != value;
        m_IsDirty |= differs;
        return differs;
    }

    TileList::iterator Find(const RETileInstance& tile);
    void MoveTile(const RETileInstance& tile, int step);
    void AddTilesToScene();
    bool CanExpand() const override { return true; }
    std::string_view InspectorName() const override { return "Segment Inspector"; }
    void DrawInspector() override;
    void DrawNameWidget();
    void DrawSpawnWidget();
    void DrawButtonsWidget();

    std::string m_Name;
    TileList m_Tiles;
    float m_MinSpawn = 0;
    float m_MaxSpawn = 0;
    /// Seconds for which the game leaves it out after each use. No control changes it.
    float m_TimeUntilNextAllowed = 0;
    int m_MaxPolyCount = 0;
    bool m_ShouldTest = false;
    bool m_IsDirty = true;
    /// The "Editor Use Only" mark, which means nothing to the game.
    bool m_IsEditorDevVersion = false;
    SegmentSpawnLoc m_SegmentLocation = SegmentSpawnLoc::Anywhere;
    enCellTheme m_CellTheme = enCellTheme::City;
    GUIPopup m_TypeDropDown, m_ThemeDropDown;
};
