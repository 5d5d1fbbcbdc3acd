#include "editor/storage/RELevelFiles.h"

#include <fmt/format.h>

#include "core/helpers/DWFile.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/config/Settings.h"
#include "platform/storage/Files.h"

namespace RELevelFiles {

namespace {

constexpr std::string_view kUnsavedName = "ServerData_Unsaved.json";
/// What a new file of the level is called until it takes its place.
constexpr std::string_view kDraftEnding = ".saving";

std::string MemoryName(std::string_view base, File file) {
    return std::string(base) + (file == File::Tiles ? "_tiles.json" : "_segments.json");
}

std::filesystem::path OnDisk(File file) {
    return Folder() / (file == File::Tiles ? "ServerData_Tiles.json" : "ServerData_Segments.json");
}

std::filesystem::path Draft(File file) {
    return OnDisk(file) += kDraftEnding;
}

/// The segments first: a segments draft alone says that the tiles have taken their place.
void DeleteDrafts() {
    Files::Delete(Draft(File::Segments));
    Files::Delete(Draft(File::Tiles));
}

/// A save that ended between its two renames is finished; one that ended before them is as if never begun.
void FinishInterruptedSave() {
    if (!Files::Exists(Draft(File::Segments)) || Files::Exists(Draft(File::Tiles))) return DeleteDrafts();
    Log::Warning("The last save of the level ended before its segments took their place; they take it now");
    Files::Rename(Draft(File::Segments), OnDisk(File::Segments));
}

bool WriteLevel(const std::string& tiles, const std::string& segments) {
    const bool written = Files::Write(Draft(File::Tiles), tiles) && Files::Write(Draft(File::Segments), segments) &&
                         Files::Rename(Draft(File::Tiles), OnDisk(File::Tiles));
    if (!written) {
        DeleteDrafts();
        return false;
    }
    return Files::Rename(Draft(File::Segments), OnDisk(File::Segments));
}

bool HasList(const JsonNode& file, std::string_view list) {
    return file.IsObject() && file[list].IsArray();
}

}  // namespace

std::filesystem::path Folder() {
    return Files::Resolve(Settings::Text("editor.levelFolder"));
}

std::optional<std::string> Read(std::string_view base, File file) {
    if (base == kLevelBase) {
        FinishInterruptedSave();
        // One that is there and cannot be read counts as damaged, not as missing.
        return Files::Exists(OnDisk(file)) ? Files::ReadAtMost(OnDisk(file), kFileLimit).value_or("")
                                           : Resources::Read("JSON/LevelData/" + OnDisk(file).filename().string());
    }
    if (!DWFile::Exists(MemoryName(base, file))) return std::nullopt;
    return DWFile::ReadAllText(MemoryName(base, file));
}

bool Write(std::string_view base, const std::string& tiles, const std::string& segments) {
    if (base == kLevelBase) return WriteLevel(tiles, segments);
    DWFile::WriteAllText(MemoryName(base, File::Tiles), tiles);
    DWFile::WriteAllText(MemoryName(base, File::Segments), segments);
    return true;
}

bool SetLevelAside() {
    bool asideAll = true;
    for (const File file : {File::Tiles, File::Segments}) {
        if (Files::Exists(OnDisk(file)))
            asideAll &= Files::SetAside(OnDisk(file), "the level could not be loaded").has_value();
    }
    return asideAll;
}

bool KeepUnsaved(std::string_view tiles, std::string_view segments) {
    return Files::Write(Folder() / kUnsavedName, fmt::format(R"({{"Tiles":{},"Segments":{}}})", tiles, segments));
}

std::optional<JsonNode> ReadUnsaved() {
    const std::filesystem::path kept = Folder() / kUnsavedName;
    if (!Files::Exists(kept)) return std::nullopt;
    // Both files at their largest, and the wrapper.
    std::optional<std::string> text = Files::ReadAtMost(kept, 2 * kFileLimit + 64);
    std::optional<JsonNode> unsaved = text ? JsonNode::Parse(*text) : std::nullopt;
    if (unsaved && HasList((*unsaved)["Tiles"], "Tiles") && HasList((*unsaved)["Segments"], "Segments")) return unsaved;
    if (text) Files::SetAside(kept, "the unsaved work in it cannot be read");
    return std::nullopt;
}

void ForgetUnsaved() {
    Files::Delete(Folder() / kUnsavedName);
}

}  // namespace RELevelFiles
