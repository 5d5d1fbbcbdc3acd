#include "editor/storage/RELevelFiles.h"

#include "core/helpers/DWFile.h"
#include "platform/base/Resources.h"
#include "platform/config/Settings.h"
#include "platform/storage/Files.h"

namespace RELevelFiles {

namespace {

std::string MemoryName(std::string_view base, File file) {
    return std::string(base) + (file == File::Tiles ? "_tiles.json" : "_segments.json");
}

std::string DiskName(File file) {
    return file == File::Tiles ? "ServerData_Tiles.json" : "ServerData_Segments.json";
}

}  // namespace

std::filesystem::path Folder() {
    return Files::Resolve(Settings::Text("editor.levelFolder"));
}

std::optional<std::string> Read(std::string_view base, File file) {
    if (base == kLevelBase) {
        const std::filesystem::path saved = Folder() / DiskName(file);
        // One that is there and cannot be read counts as damaged, not as missing.
        return Files::Exists(saved) ? Files::ReadAtMost(saved, kFileLimit).value_or("")
                                    : Resources::Read("JSON/LevelData/" + DiskName(file));
    }
    if (!DWFile::Exists(MemoryName(base, file))) return std::nullopt;
    return DWFile::ReadAllText(MemoryName(base, file));
}

bool Write(std::string_view base, File file, std::string text) {
    if (base == kLevelBase) return Files::Write(Folder() / DiskName(file), text);
    DWFile::WriteAllText(MemoryName(base, file), std::move(text));
    return true;
}

void SetLevelAside() {
    for (const File file : {File::Tiles, File::Segments}) {
        const std::filesystem::path saved = Folder() / DiskName(file);
        if (Files::Exists(saved)) Files::SetAside(saved, "the level could not be loaded");
    }
}

}  // namespace RELevelFiles
