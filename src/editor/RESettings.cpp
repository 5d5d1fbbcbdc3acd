/*
 * Builds the table of obstacle model paths and holds the editor's shared styles and line material.
 * Each environment is combined with each family of kinds, and the first row of the family that
 * admits the environment supplies the models. The table is read at the first lookup and kept, as
 * are the styles and the material.
 */
#include "editor/RESettings.h"

#include <fmt/format.h>

#include <map>

#include "editor/RETable.h"
#include "platform/text/Strings.h"

namespace {

using PathTable = std::map<std::string, std::string, std::less<>>;

/// One environment's paths for a family of kinds. A model is "Name", or "Folder: Name" when it is borrowed.
void AddModels(const XmlNode& family, const XmlNode& row, const XmlNode& environment, PathTable& paths) {
    const std::vector<std::string> kinds = RETable::Items(family, "kinds");
    // A row without names of its own uses the family's, and they pair with the kinds by position.
    const std::vector<std::string> models = RETable::Items(row.Attribute("names").empty() ? family : row, "names");
    const std::string_view prefix = row.Attribute("as").empty() ? environment.Attribute("prefix") : row.Attribute("as");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::vector<std::string> parts = Strings::Split(i < models.size() ? models[i] : "", ':');
        const std::string_view usual =
            row.Attribute("in").empty() ? environment.Attribute("folder") : row.Attribute("in");
        // With prefix P, folder F, family folder G, kinds "A;B" and names "M;N: K", P_A becomes
        // "Obstacles/F/G/M" and P_B "Obstacles/N/G/K". A kind without a model gets a path that
        // ends in the slash.
        paths[fmt::format("{}_{}", prefix, kinds[i])] =
            fmt::format("{}{}/{}/{}", RESettings::ResourceData::ObstaclePath, parts.size() > 1 ? parts.front() : usual,
                        family.Attribute("folder"), Strings::Trim(parts.back()));
    }
}

PathTable ReadObstaclePaths() {
    PathTable paths{{"ObstaclePath", std::string(RESettings::ResourceData::ObstaclePath)},
                    {"NormalObstaclePath", std::string(RESettings::ResourceData::NormalObstaclePath)}};
    const XmlNode table = RETable::Read("ObstaclePaths");
    for (const XmlNode* environment : table.Descendants("environment")) {
        for (const XmlNode* family : table.Descendants("family")) {
            // The first match wins, so a row without "for", which admits every environment, hides
            // the rows after it.
            const auto row = std::ranges::find_if(family->children, [&](const XmlNode& each) {
                return RETable::Admits(each, "for", environment->Attribute("prefix"));
            });
            if (row != family->children.end()) AddModels(*family, *row, *environment, paths);
        }
    }
    return paths;
}

const PathTable& ObstaclePaths() {
    // Read once, so later changes to the XML file show only after a restart.
    static const PathTable paths = ReadObstaclePaths();
    return paths;
}

}  // namespace

const gui::Style& RESettings::LabelSelectedStyle() {
    static const gui::Style style{.font = "Editor/Fonts/OpenSans-ExtraBold"};
    return style;
}

const gui::Style& RESettings::ButtonRedStyle() {
    // Pure red is hard to read on a dark button.
    static const gui::Style style{.textColor = Color::Hex(0xff7a70)};
    return style;
}

const Material& RESettings::LineMaterial() {
    static const Material material{.blend = Material::Blend::Alpha, .lit = false, .fog = false};
    return material;
}

std::string RESettings::ResourceData::Path(std::string_view name) {
    const auto found = ObstaclePaths().find(name);
    return found == ObstaclePaths().end() ? "" : found->second;
}

std::size_t RESettings::ResourceData::Count() {
    // Includes the two base folder entries that ReadObstaclePaths puts in before the table's own.
    return ObstaclePaths().size();
}
