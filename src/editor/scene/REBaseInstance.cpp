/*
 * Draws an instance's hierarchy entry and inspector, and adds, removes and copies its children and
 * their meshes. Child lists register themselves in `m_ChildLists`, and drawing, scene work,
 * removal and duplication all walk those lists. Clicks on an entry or an inspector button go
 * through `Defer` into the queue of `REMain`, so the selection and the lists hold still while a
 * GUI pass walks them. The expander is the exception: it takes effect in the same pass.
 */
#include "editor/scene/REBaseInstance.h"

#include "core/helpers/TypeName.h"
#include "core/logging/DWDebug.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/REUtility.h"
#include "editor/scene/REChildList.h"
#include "editor/scene/REModels.h"
#include "editor/windows/NameDialogs.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Screen.h"

void REBaseInstance::_DrawGUIInHierarchy(int level) {
    constexpr float kExpanderSize = 20;
    const std::string name = _GetHeirarchyName();
    if (_Selected) gui::HighlightLine();
    {
        // Entries can bear the same text, as two coins at one spot do, so the address tells their
        // widgets apart.
        const gui::Scope unique = gui::Identity(fmt::format("{}", fmt::ptr(this)));
        const gui::Scope row = gui::Row();
        gui::Space(static_cast<float>(level * RESettings::HeirarchyTabSize));
        if (CanExpand()) {
            const gui::Scope group = gui::Group(name);
            if (gui::Button(_Expanded ? "-" : "+", Vec2(kExpanderSize))) _Expanded = !_Expanded;
        }
        REUtility::EntryLabel(name, _Selected);
        REUtility::CheckLastGUIObjectMouseDown([this] { _OnClickedInHeirarchy(); });
    }
    _DrawExpandedGUI(level + 1);
}

void REBaseInstance::_DrawExpandedGUI(int level) {
    if (_Expanded) ForEachChild([level](REBaseInstance& child) { child._DrawGUIInHierarchy(level); });
}

void REBaseInstance::_OnClickedInHeirarchy() {
    Defer([this] { REMain::Instance->SetSelectedHeirarchyObject(*this); });
}

void REBaseInstance::_OnGainedFocusInHeirarchy() {
    _OnScreenSizeChanged();
    _UpdateGUIWidgets();
}

bool REBaseInstance::_IsSelectedInHierarchy() const {
    return REMain::Instance && REMain::Instance->IsObjectSelected(*this);
}

bool REBaseInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader(InspectorName());
    const gui::Scope area = gui::Area("Inspector", m_InspectorWindowRect);
    const gui::Scope view = gui::ScrollView(_InspectorScrollVector);
    const gui::Scope unique = gui::Identity(fmt::format("{}", fmt::ptr(this)));
    DrawInspector();
    return m_InspectorWindowRect.Contains(gui::MousePosition());
}

void REBaseInstance::_DrawInspectorHeader(std::string_view inspectorName) {
    constexpr float kButtonWidth = 24;
    const Rectangle& below = m_InspectorWindowRect;
    const gui::Scope area = gui::HeaderArea("Inspector Header", {below.x, below.y - RESettings::WindowHeaderHeight,
                                                                 below.width, RESettings::WindowHeaderHeight});
    const gui::Scope row = gui::Row();
    REUtility::Label(inspectorName, RESettings::LabelSelectedStyle());
    gui::AlignRight(kButtonWidth);
    if (gui::Button("_")) Defer([this] { REMain::Instance->UnselectObjectIfSelected(*this); });
}

void REBaseInstance::_OnScreenSizeChanged() {
    // On a low screen it gives up height rather than its title bar.
    const float height =
        std::min<float>(RESettings::InspectorHeight, Screen::Size().y) - RESettings::WindowHeaderHeight;
    // The title bar lies directly above this rectangle, which is why its height was taken off.
    // With a bar of 20, an inspector height of 800 and a screen 600 high, the height is 580 and y
    // is 20, so the bar fills 0 to 20.
    m_InspectorWindowRect = {Screen::Size().x - RESettings::HierarchyWidth - RESettings::InspectorWidth,
                             Screen::Size().y - height, RESettings::InspectorWidth, height};
}

void REBaseInstance::DrawRenameButton(const std::string& name, bool isTile) {
    constexpr float kWidth = 70;
    gui::AlignRight(kWidth);
    if (!gui::Button("Rename")) return;
    Defer([name, isTile] {
        auto& dialog = RunEdit::BaseWindow::GetWindow<RunEdit::RenameDialog>();
        dialog.IsTile = isTile;
        dialog.OriginalName = name;
        dialog.Open();
    });
}

void REBaseInstance::_SetPosition(Vec3 position) {
    if (m_Mesh) m_Mesh->SetLocalPosition(position);
}

void REBaseInstance::_RemoveFromScene() {
    // Children go first, so that each clears its own mesh reference and triangle count instead of
    // leaving them to the fate of the parent's mesh.
    ForEachChild([](REBaseInstance& child) { child._RemoveFromScene(); });
    DestroyMesh(m_Mesh);
    _PolyCount = 0;
}

Vec3 REBaseInstance::_GetWorldPosition() const {
    return m_Mesh ? m_Mesh->Position() : Vec3();
}

SceneObject* REBaseInstance::GetCurrentTransform() const {
    if (!m_Mesh) DWDebug::Log(fmt::format("Bad Transform for {}[{}]", TypeName(typeid(*this)), fmt::ptr(this)));
    return m_Mesh;
}

void REBaseInstance::RemoveChild(REBaseInstance& child) {
    // Queued on the child, not on this instance: a second request for the same child finds it gone
    // and does nothing. `this` can be captured bare because a living child implies the container
    // that owns it.
    child.Defer([this, &child] {
        for (REChildren* list : m_ChildLists) {
            if (list->RemoveElementOf(child)) return;
        }
    });
}

void REBaseInstance::Duplicate(REBaseInstance& child) {
    for (REChildren* list : m_ChildLists) {
        REBaseInstance* copy = list->DuplicateElementOf(child);
        if (!copy) continue;
        _Expanded = true;
        // Queued on the copy, which must still exist to be selected. The source may be gone by
        // then, so it is held by a `Ref` and checked.
        copy->Defer([copy, source = Ref(&child)] {
            if (source) REMain::Instance->UnselectObjectIfSelected(*source);
            REMain::Instance->AddToSelection(*copy);
        });
    }
}

void REBaseInstance::Withdraw() {
    if (REMain::Instance) REMain::Instance->UnselectAllWithin(*this);
    _RemoveFromScene();
}

void REBaseInstance::Defer(std::function<void()> action) {
    // The `Ref` turns null when the instance is destroyed, so an action may use a captured `this`
    // without a check of its own.
    REMain::Instance->PendingGUIOperations.push_back([self = Ref(this), action = std::move(action)] {
        if (self) action();
    });
}

SceneObject& REBaseInstance::CreateMesh(const SceneObject* model) {
    SceneObject& mesh = REModels::CreateLikeness(model);
    REUtility::ApplyMeshCollidersToGameObject(&mesh);
    REUtility::ApplyMouseSelectorsToGameObject(&mesh, *this);
    return mesh;
}

void REBaseInstance::DestroyMesh(Ref<SceneObject>& mesh) {
    // Destruction waits for the end of the frame, so without this a rebuilt mesh would share the
    // screen with the old one.
    if (mesh) mesh->SetActive(false);
    Scene::Destroy(std::exchange(mesh, nullptr).Get());
}

void REBaseInstance::AddChildrenToScene() {
    ForEachChild([this](REBaseInstance& child) { child._AddToScene(m_Mesh, {}); });
}

void REBaseInstance::ForEachChild(const std::function<void(REBaseInstance&)>& visit) const {
    // Lists come in the order in which the owner constructed them, since each `REChildren` adds
    // itself at the back.
    for (const REChildren* list : m_ChildLists) {
        for (int index = 0; index < list->Count(); ++index) visit(list->At(index));
    }
}
