#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TrackEnums.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class REChildren;
class SceneObject;

/// Anything that has an entry in the hierarchy, an inspector and a presence in the scene: a segment, a placement of a
/// tile, or an element on one. Instances are plain objects that their containers own; only their meshes are scene
/// objects. What a GUI pass wants changed in the lists, the selection or the scene, it leaves to `Defer`.
class REBaseInstance : public Referable {
public:
    // The hierarchy

    /// Its entry, indented by `level`, and below it those of its children.
    virtual void _DrawGUIInHierarchy(int level);
    virtual void _DrawExpandedGUI(int level);
    virtual std::string _GetHeirarchyName() const { return "Heirarchy Object"; }
    virtual void _OnClickedInHeirarchy();
    virtual void _OnGainedFocusInHeirarchy();
    virtual void _OnLostFocusInHeirarchy() {}
    bool _IsSelectedInHierarchy() const;

    // The inspector

    /// Whether the pointer is inside it.
    virtual bool _DrawInspectorWindow();
    virtual void _DrawInspectorHeader(std::string_view inspectorName);
    virtual void _OnScreenSizeChanged();
    /// Copies the data into the inspector's fields.
    virtual void _UpdateGUIWidgets() {}

    // The scene

    /// Creates its meshes, or creates them anew. Elements take their parent and place from their data instead.
    virtual void _AddToScene(SceneObject* /*parent*/, Vec3 /*position*/) {}
    /// Relative to the parent.
    virtual void _SetPosition(Vec3 position);
    virtual void _RemoveFromScene();
    virtual void _RefreshPositions() {}
    virtual void _Refresh() {}
    /// What the camera looks at.
    virtual Vec3 _GetWorldPosition() const;
    /// The object under which its children put their meshes; none, with a log line, while it is not in the scene.
    virtual SceneObject* GetCurrentTransform() const;
    bool IsInScene() const { return m_Mesh; }
    virtual int _GetPolyCountIncludingChildren() const { return _PolyCount; }
    /// While it is selected: the lines that it draws over the scene.
    virtual void _OnPostRender() {}
    /// While it is selected and no text is being typed: its keys.
    virtual void _Update(float /*seconds*/) {}

    // Its family

    virtual REBaseInstance* Container() const { return nullptr; }
    /// That of the segment that it is in; City outside any.
    virtual enCellTheme Theme() const { return Container() ? Container()->Theme() : enCellTheme::City; }
    /// Takes the child's element off the data, and so off every placement, in the next frame step.
    virtual void RemoveChild(REBaseInstance& child);
    /// Adds a copy of the child's element, which takes the child's place in the selection.
    virtual void Duplicate(REBaseInstance& child);
    /// Marks the tile that it is, or is on, as changed.
    virtual void _SetDirty() {
        if (Container()) Container()->_SetDirty();
    }
    /// Takes it and all that it holds out of the selection and the scene.
    void Withdraw();

    bool _Expanded = false;
    /// Written only by `REMain`.
    bool _Selected = false;
    /// The triangles of its own meshes.
    int _PolyCount = 0;
    Vec2 _InspectorScrollVector;

protected:
    virtual std::string_view InspectorName() const = 0;
    virtual void DrawInspector() = 0;
    virtual bool CanExpand() const { return false; }

    /// Runs the action in the next frame step, unless this instance is gone by then.
    void Defer(std::function<void()> action);
    /// A clickable likeness of the model, at the world's origin.
    SceneObject& CreateMesh(const SceneObject* model);
    /// Hides it at once and destroys it with the frame.
    static void DestroyMesh(Ref<SceneObject>& mesh);
    void AddChildrenToScene();
    void DrawRenameButton(const std::string& name, bool isTile);

    /// What it is in the scene; none while it is not there.
    Ref<SceneObject> m_Mesh;

private:
    friend class REChildren;

    void ForEachChild(const std::function<void(REBaseInstance&)>& visit) const;

    /// All inspectors share one place.
    static inline Rectangle m_InspectorWindowRect;
    /// In the order of the hierarchy.
    std::vector<REChildren*> m_ChildLists;
};
