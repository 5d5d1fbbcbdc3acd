/*
 * Finds the text of a level file, walks one of its lists and turns faults into log entries, for
 * the tile and the segment loader alike. `ReadEntries` calls the loader's reader for one entry
 * after another; the value readers below report a bad text through `Reject`, whose exception comes
 * back to `ReadEntries` and ends the walk.
 */
#include "track/level/LevelFile.h"

#include "core/EditorTestRun.h"
#include "core/helpers/DWFile.h"
#include "core/helpers/FloatExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/scenefile/ReadAhead.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace LevelFile {

namespace {

std::optional<std::string> ReadText(const std::string& path, std::string_view list) {
    if (!EditorTestRun::IsInTestingMode) return Resources::Read(path);
    if (!DWFile::Exists(path)) return std::nullopt;
    const std::string& text = DWFile::ReadAllText(path);
    Log::Info("{} = {}", list, text);
    return text;
}

}  // namespace

void ReadEntries(std::string_view name, const std::string& testFile, std::string_view list,
                 const std::function<void(const JsonNode&)>& read) {
    const std::string path = EditorTestRun::IsInTestingMode ? testFile : fmt::format("JSON/LevelData/{}.json", name);
    // A tree that was parsed ahead saves reading the file here. A test run skips it, as its text
    // comes from the editor.
    std::optional<JsonNode> root = EditorTestRun::IsInTestingMode ? std::nullopt : ReadAhead::TakeJson(path);
    std::string fault = "there is no such file";
    if (!root) {
        const std::optional<std::string> text = ReadText(path, list);
        // Without a text the fault stays "there is no such file"; otherwise the parser can put its
        // own message there.
        if (text) root = JsonNode::Parse(*text, &fault);
    }
    if (!root) return Log::Error("Level data {}: {}", path, fault);

    for (const JsonNode& entry : (*root)[list]) {
        try {
            read(entry);
        } catch (const std::runtime_error& error) {
            // Entries already handed over are not undone. Only `std::runtime_error` is caught, so
            // a reader must report its faults as that type.
            return Log::Error("Level data {}, at \"{}\": {}", path, entry["Name"].AsText(), error.what());
        }
    }
}

void Reject(std::string_view text, std::string_view wanted) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, wanted));
}

float Number(std::string_view text) {
    try {
        return FloatExtensions::FloatForeignCharacterParse(text);
    } catch (const std::invalid_argument&) {
        // `std::invalid_argument` is no `std::runtime_error` and would slip past `ReadEntries`, so
        // it is changed into one. As `Reject` never returns, no value is needed after it.
        Reject(text, "a number");
    }
}

int WholeNumber(std::string_view text) {
    const std::optional<int> number = Numbers::ParseInt(text);
    if (!number) Reject(text, "a whole number");
    return *number;
}

// "True" and "FALSE" are accepted in any case; "1" or an empty text is refused.
bool Truth(std::string_view text) {
    const bool truth = Strings::EqualsIgnoreCase(text, "true");
    if (!truth && !Strings::EqualsIgnoreCase(text, "false")) Reject(text, "true or false");
    return truth;
}

}  // namespace LevelFile
