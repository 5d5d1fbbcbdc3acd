#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Schema.h"

/// An element of a scene file.
struct SceneNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element. Both give none for a file that is wrong, and log why; `Parse` gives the reason to `fault`
    /// instead, if there is one.
    static std::shared_ptr<const SceneNode> Parse(std::string_view xml, std::string_view fileName,
                                                  std::string* fault = nullptr);
    static std::shared_ptr<const SceneNode> Load(std::string_view path);

    const std::string* Find(std::string_view attribute) const;
    std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
    void Set(std::string_view attribute, std::string_view value);
    void Remove(std::string_view attribute);
    bool IsComponent() const { return (name.front() >= 'A' && name.front() <= 'Z') || ComponentRegistry::Find(name); }

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<SceneNode> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    /// A component that changes one of its class on the object, if there is one, instead of adding another.
    bool amends = false;
};

/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator);
