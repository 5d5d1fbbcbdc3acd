/*
 * Finds the template for a tile, an obstacle or another model, and builds a bare copy of its looks
 * for the scene. Obstacle paths come from a theme and a type, and the "Models" table turns a path
 * into a template or a pack of obstacles. A model lookup that fails gives null, which
 * `CreateLikeness` accepts, so its caller still gets an object to place.
 */
#include "editor/scene/REModels.h"

#include "editor/RESettings.h"
#include "editor/RETable.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "track/obstacles/NurlaRunObstacles.h"

namespace REModels {

namespace {

// clang-format off
/// In the order of `QNObstacleType`; the two triggers have no look of their own.
constexpr std::string_view kKindNames[kObstacleTypeCount]{
    "Avoid_1", "Avoid_2", "Avoid_3", "Avoid_4", "Avoid_5", "Avoid_6", "Avoid_7", "Avoid_8", "Avoid_9", "Avoid_10",
    "Avoid_11", "Jump_1", "Jump_2", "Jump_3", "Jump_4", "Jump_5", "Jump_6", "Jump_7", "Jump_8", "Jump_9",
    "Slide_1", "Slide_2", "Slide_3", "Jump_Slide_1", "Jump_Slide_2", "Jump_Slide_3",
    "Ramp_1", "Ramp_2", "Ramp_3", "Ramp_4", "One_Lane_1", "One_Lane_2", "One_Lane_3",
    "Grind_Start", "Grind_Straight", "Grind_Short_Left_Turn", "Grind_Short_Right_Turn", "Grind_Up",
    "Grind_Upper_Straight", "Grind_Upper_Left_Turn", "Grind_Upper_Right_Turn", "Grind_Upper_Down",
    "Bus_2", "Bus_4", "Bus_6", "Bus_8", "Bus_10", "Bus_12",
    "Scaffold_Flat", "Scaffold_Block_Side", "Scaffold_Block_Front", "Scaffold_Ramp", "Scaffold_H",
    "Scaffold_Avoid_1", "Scaffold_Avoid_2", "", "", "Spring_Platform", "Tunnel_Blocker", "Enemy", "Slidey",
};
// clang-format on

std::string_view KindName(QNObstacleType type) {
    // A value outside the table, negative ones included, gets an empty name, which `ObstaclePath`
    // and `FindObstacle` take as having no look.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kKindNames) ? kKindNames[index] : "";
}

std::string_view Prefix(QNObstacleType type, enCellTheme theme) {
    if (theme != enCellTheme::Islands) return EnumName(theme).empty() ? "City" : EnumName(theme);
    // Islands borrows the City buses and spells its own prefix two ways: `Bus_4` gives
    // "City_Bus_4", `Jump_1` gives "Island_Jump_1" and the spring platform gives
    // "Islands_Spring_Platform".
    if (KindName(type).starts_with("Bus_")) return "City";
    return type == QNObstacleType::SPRING_PLATFORM ? "Islands" : "Island";
}

const XmlNode& Models() {
    static const XmlNode table = RETable::Read("Models");
    return table;
}

const SceneObject* FromPack(std::string_view packTemplate, QNObstacleType type) {
    const SceneObject* holder = Scene::LoadTemplate(packTemplate);
    const NurlaRunObstacles* pack = holder ? holder->Get<NurlaRunObstacles>() : nullptr;
    return pack ? pack->TemplateOf(type) : nullptr;
}

// Takes geometry, materials, names and transforms of the children; colliders and behaviour stay
// behind. The transform of `original` itself is not taken, so the copy stays where it was made.
void CopyLooks(const SceneObject& original, SceneObject& copy) {
    if (const Renderer* renderer = original.Get<Renderer>(); renderer && renderer->IsEnabled()) {
        if (MeshPtr mesh = renderer->Geometry()) {
            MeshRenderer& likeness = copy.Add<MeshRenderer>();
            likeness.mesh = std::move(mesh);
            likeness.material = renderer->material;
        }
    }
    for (const SceneObject* child : original.Children()) {
        // Skips a whole branch when it is inactive or has nothing to draw in it. A disabled
        // renderer, in contrast, loses just its own mesh, and its children are still visited.
        if (!child->IsActive() || !child->GetInChildren<Renderer>()) continue;
        SceneObject& part = Scene::Create(child->Name());
        part.SetParentKeepingLocal(&copy);
        part.SetLocalPosition(child->LocalPosition());
        part.SetLocalRotation(child->LocalRotation());
        part.SetLocalScale(child->LocalScale());
        CopyLooks(*child, part);
    }
}

}  // namespace

std::string TilePath(enCellType type, std::optional<Setting> setting) {
    static const XmlNode table = RETable::Read("TilePaths");
    // The first rule that admits all three wins, so the order of the table matters and narrow
    // rules must precede broad ones.
    for (const XmlNode* rule : table.Descendants("rule")) {
        if (RETable::Admits(*rule, "theme", setting ? EnumName(setting->theme) : "None") &&
            RETable::Admits(*rule, "type", EnumName(type)) &&
            RETable::Admits(*rule, "location", setting ? EnumName(setting->location) : "None")) {
            return std::string(rule->Attribute("path"));
        }
    }
    return {};
}

std::string ObstaclePath(QNObstacleType type, enCellTheme theme) {
    if (KindName(type).empty()) return RESettings::ResourceData::Path("City_Avoid_1");
    return RESettings::ResourceData::Path(fmt::format("{}_{}", Prefix(type, theme), KindName(type)));
}

const SceneObject* Find(std::string_view path) {
    const std::vector<const XmlNode*> models = Models().Descendants("model");
    // A path without a row in the table is itself taken as the template's name.
    const auto row = std::ranges::find(models, path, [](const XmlNode* model) { return model->Attribute("path"); });
    const SceneObject* found = Scene::LoadTemplate(row == models.end() ? path : (*row)->Attribute("template"));
    if (!found) Log::Warning("There is no model for \"{}\"", path);
    return found;
}

const SceneObject* FindObstacle(QNObstacleType type, enCellTheme theme) {
    // Must precede the change of `type`: for a type without a look the path leads to the City
    // model whatever the theme, whereas AVOID1 would give the theme's own.
    const std::string path = ObstaclePath(type, theme);
    if (KindName(type).empty()) type = QNObstacleType::AVOID1;
    for (const XmlNode* pack : Models().Descendants("pack")) {
        const bool leadsThere = path.starts_with(pack->Attribute("path")) && !path.ends_with('/');
        // The first pack that fits decides; if it yields nothing for the type, the result is null
        // and no later pack is tried.
        if (leadsThere) return FromPack(pack->Attribute("template"), type);
    }
    return FromPack(fmt::format("World/Obstacles/{}", EnumName(theme)), type);
}

SceneObject& CreateLikeness(const SceneObject* original) {
    SceneObject& copy = Scene::Create(original ? original->Name() : "Missing model");
    if (original) CopyLooks(*original, copy);
    return copy;
}

}  // namespace REModels
