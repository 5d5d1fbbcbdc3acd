/*
 * Reads two JSON files into one flat map, keyed by the path through their objects, and answers
 * look-ups from it. Load merges the shipped file first and then the one in the data folder, and
 * each value must pass FitsKind for its declared key before it may replace what is there. Declare
 * must therefore run before Load, or the values are passed over as undeclared. The getters check
 * no declaration and read a missing key as a null node.
 */
#include "platform/config/Settings.h"

#include <filesystem>
#include <map>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"
#include "platform/text/Numbers.h"
#include "platform/text/Url.h"

namespace {

constexpr const char* kFile = "settings.json";

std::map<std::string, JsonNode, std::less<>> values;

/// Filled before main() by the program's declarations, hence kept in a function.
std::map<std::string, Settings::Declaration, std::less<>>& Declarations() {
    static std::map<std::string, Settings::Declaration, std::less<>> declarations;
    return declarations;
}

bool IsScalar(const JsonNode& value) {
    return value.GetKind() == JsonNode::Kind::Text || value.GetKind() == JsonNode::Kind::Number;
}

bool FitsKind(const Settings::Declaration& declared, const JsonNode& value) {
    using enum Settings::Kind;
    const std::string& text = value.AsText();
    switch (declared.kind) {
        // A bare number passes as text, so an id may be written without quotes.
        case Text: return IsScalar(value) && text.size() <= Settings::kLongestText;
        case Address:
            return value.GetKind() == JsonNode::Kind::Text && text.size() <= Settings::kLongestText &&
                   (text.empty() || Url::IsWebAddress(text));
        case Number: {
            const std::optional<double> number = IsScalar(value) ? Numbers::ParseDouble(text) : std::nullopt;
            return number && declared.range.Holds(*number);
        }
        case Flag: return value.GetKind() == JsonNode::Kind::Bool || text == "0" || text == "1";
    }
    return false;
}

/// Where the value does not fit, the one that was there stays.
void Take(const std::filesystem::path& file, const std::string& key, const JsonNode& value) {
    if (Settings::Fits(key, value)) {
        values[key] = value;
    } else if (!Declarations().contains(key)) {
        Log::Warning("{}: \"{}\" is no setting and is passed over", file.string(), key);
    } else {
        Log::Warning("{}: \"{}\" is of the wrong kind or out of its range; the shipped value is used", file.string(),
                     key);
    }
}

const JsonNode& Find(std::string_view key) {
    static const JsonNode missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : found->second;
}

void Merge(const std::filesystem::path& file, const JsonNode& object, const std::string& prefix) {
    for (const JsonNode& member : object) {
        if (member.IsObject()) {
            // A member "bannerUnit" inside an object "adverts" reaches Take as
            // "adverts.bannerUnit".
            Merge(file, member, prefix + member.Key() + '.');
        } else {
            Take(file, prefix + member.Key(), member);
        }
    }
}

/// Whether anything stands at `file`: a pipe or a folder there is read too, to be refused with its line.
bool IsTaken(const std::filesystem::path& file) {
    std::error_code error;
    // The link itself is looked at, so a dangling one counts as taken; so does a path whose status
    // cannot be told.
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

void MergeFile(const std::filesystem::path& file) {
    // Asked before the read, which may move the file away.
    const bool existed = IsTaken(file);
    const std::optional<std::string> text = Files::ReadAtMost(file, Settings::kFileLimit);
    if (!text) {
        // One set aside, for its size or for being no file, has had its line; a folder there has not.
        if (!existed || IsTaken(file)) Log::Error("Cannot read {}", file.string());
        return;
    }
    // The parser's own message quotes the text around the fault, which may be a key or a token.
    std::string error = "not an object";
    const std::optional<JsonNode> root = JsonNode::Parse(*text, &error);
    if (root && root->IsObject()) return Merge(file, *root, "");
    // Cut at the first colon, to leave out the text that the parser quotes; the starting text has
    // none and stays whole.
    Log::Error("{} is passed over: {}", file.string(), error.substr(0, error.find(':')));
}

}  // namespace

bool Settings::Declare(const std::vector<Declaration>& declarations) {
    // A key declared twice keeps the later declaration. The map copies the key, but the
    // declaration kept beside it still holds a view, so the key's text must outlive the map's use.
    for (const Declaration& declared : declarations) Declarations()[std::string(declared.key)] = declared;
    return true;
}

std::optional<Settings::Declaration> Settings::DeclarationOf(std::string_view key) {
    const auto declared = Declarations().find(key);
    return declared == Declarations().end() ? std::nullopt : std::optional(declared->second);
}

bool Settings::Fits(std::string_view key, const JsonNode& value) {
    const auto declared = Declarations().find(key);
    return declared != Declarations().end() && FitsKind(declared->second, value);
}

std::string Settings::Text(std::string_view key) {
    return Find(key).AsText();
}

int Settings::Int(std::string_view key) {
    return Find(key).AsInt();
}

float Settings::Float(std::string_view key) {
    return Find(key).AsFloat();
}

bool Settings::Flag(std::string_view key) {
    const JsonNode& value = Find(key);
    // The second check makes a 0 read as false, whatever AsBool makes of the digit.
    return value.AsBool() && value.AsText() != "0";
}

bool Settings::Has(std::string_view key) {
    return values.contains(key);
}

std::string Settings::Address(std::string_view key, std::string_view path) {
    const std::string& host = Find(key).AsText();
    // An empty host stays empty, so that the caller does not get a bare path. Otherwise the two
    // are joined as they stand, with no slash added.
    return host.empty() ? host : host + std::string(path);
}

void Settings::Override(std::string_view key, std::string_view value) {
    // Skips the check that the files' values pass, and works for undeclared keys too.
    values[std::string(key)] = value;
}

void Settings::Load() {
    values.clear();
    MergeFile(Resources::Path(kFile));
    // Comes second, so that its values win. Without such a file nothing is logged, whereas a
    // missing shipped one is an error.
    if (IsTaken(Files::Resolve(kFile))) MergeFile(Files::Resolve(kFile));
}
