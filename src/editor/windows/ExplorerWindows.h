#pragma once

#include "editor/windows/BaseWindow.h"

class RESegmentInstance;
class RETileData;

namespace RunEdit {

/// Lists the items of a master list whose names contain a search term. It reads the list afresh in every pass, so it
/// follows loads, renames and deletions by itself.
class ExplorerWindow : public BaseWindow {
public:
    void Open() override;

protected:
    explicit ExplorerWindow(std::string title);

    virtual int Count() const = 0;
    virtual std::string NameAt(int index) const = 0;
    virtual bool IsSelected(int index) const = 0;
    virtual void Select(int index) = 0;
    virtual void SelectNone() = 0;
    /// What stands before the name in its row.
    virtual void DrawRowStart(int /*index*/) {}
    virtual void DrawAddButtons() = 0;
    /// Asks the level storage to; the item goes when that is confirmed.
    virtual void DeleteSelected() = 0;

private:
    void _DrawWindow() override;
    void DrawList();

    std::string m_SearchTerm;
};

class TileExplorerWindow : public ExplorerWindow {
public:
    TileExplorerWindow() : ExplorerWindow("Tile Explorer") {}

private:
    int Count() const override;
    std::string NameAt(int index) const override;
    bool IsSelected(int index) const override;
    void Select(int index) override;
    void SelectNone() override { m_SelectedTile.reset(); }
    void DrawAddButtons() override;
    void DeleteSelected() override;

    std::weak_ptr<RETileData> m_SelectedTile;
};

/// Also marks the segments for a test run.
class SegmentExplorerWindow : public ExplorerWindow {
public:
    SegmentExplorerWindow() : ExplorerWindow("Segment Explorer") {}
    void OnRequiresRefresh() override { SelectNone(); }

private:
    RESegmentInstance& SegmentAt(int index) const;
    int Count() const override;
    std::string NameAt(int index) const override;
    bool IsSelected(int index) const override;
    void Select(int index) override;
    void SelectNone() override { m_SelectedSegment = nullptr; }
    void DrawRowStart(int index) override;
    void DrawAddButtons() override;
    void DeleteSelected() override;

    Ref<RESegmentInstance> m_SelectedSegment;
};

}  // namespace RunEdit
