#pragma once

#include "editor/windows/BaseWindow.h"

class RESegmentInstance;

namespace RunEdit {

/// Asks for the name of a tile or a segment, and refuses an empty one and one that is in use.
class NameDialog : public BaseWindow {
public:
    /// Whether the name must differ from those of the tiles, rather than those of the segments.
    bool IsTile;

protected:
    NameDialog(std::string title, std::string_view verb, bool isTile);

    void OpenWith(std::string name);
    virtual void Confirm(const std::string& name) = 0;

private:
    void _DrawWindow() override;
    void RunDuplicateCheck();

    std::string_view m_Verb;
    std::string m_NewName;
    /// Just opened: the name field takes the keyboard, so that typing at once names the item rather than reaching
    /// the editor's shortcuts.
    bool m_FocusesName = false;
    /// Why the name cannot be used; empty if it can.
    std::string_view m_Objection;
};

class CreateSegmentDialog : public NameDialog {
public:
    CreateSegmentDialog() : NameDialog("Create Segment", "Create", false) {}
    void Open() override;

private:
    void Confirm(const std::string& name) override;
};

class CreateTileDialog : public NameDialog {
public:
    CreateTileDialog() : NameDialog("Create Tile", "Create", true) {}
    void Open() override;
    void OpenFor(RESegmentInstance* segment);

    /// None puts the tile in the workspace by itself.
    Ref<RESegmentInstance> SegmentToAddTo;

private:
    void Confirm(const std::string& name) override;
};

/// The editor's own item changes its name only when the level storage has confirmed that.
class RenameDialog : public NameDialog {
public:
    RenameDialog() : NameDialog("Rename", "Rename", false) {}
    void Open() override { OpenWith(OriginalName); }

    std::string OriginalName;

private:
    void Confirm(const std::string& name) override;
};

}  // namespace RunEdit
