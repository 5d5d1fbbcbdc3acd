#include "platform/config/Settings.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/storage/Files.h"
#include "platform/text/JsonNode.h"

namespace {

constexpr const char* kFile = "settings.json";

std::map<std::string, JsonNode, std::less<>> values;

const JsonNode& Find(std::string_view key) {
    static const JsonNode missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : found->second;
}

void Merge(const JsonNode& object, const std::string& prefix) {
    for (const JsonNode& member : object) {
        if (member.IsObject()) {
            Merge(member, prefix + member.Key() + '.');
        } else {
            values[prefix + member.Key()] = member;
        }
    }
}

void MergeFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return Log::Error("Cannot read {}", file.string());
    // The parser's own message quotes the text around the fault, which may be a key or a token.
    std::string error = "not an object";
    const std::optional<JsonNode> root = JsonNode::Parse(*text, &error);
    if (root && root->IsObject()) return Merge(*root, "");
    Log::Error("{} is passed over: {}", file.string(), error.substr(0, error.find(':')));
}

}  // namespace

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
    return value.AsBool() && value.AsText() != "0";
}

bool Settings::Has(std::string_view key) {
    return values.contains(key);
}

std::string Settings::Address(std::string_view key, std::string_view path) {
    const std::string& host = Find(key).AsText();
    return host.empty() ? host : host + std::string(path);
}

void Settings::Override(std::string_view key, std::string_view value) {
    values[std::string(key)] = value;
}

void Settings::Load() {
    values.clear();
    MergeFile(Resources::Path(kFile));
    if (Files::Exists(kFile)) MergeFile(Files::Resolve(kFile));
}
