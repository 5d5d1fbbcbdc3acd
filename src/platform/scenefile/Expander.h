#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scenefile/SceneNode.h"

/// Works out a scene file's includes, styles, repeats, conditions and definitions, leaving only plain elements.
class Expander {
public:
    /// The root itself is kept unless it is a `<group>` or a use of a definition.
    static std::vector<SceneNode> Expand(const SceneNode& root);

private:
    using Nodes = std::vector<SceneNode>;

    struct Context {
        std::map<std::string, std::string, std::less<>> variables;
        /// What a definition's `<slot/>` stands for, until it has been placed.
        Nodes* slot = nullptr;
    };

    void Visit(const SceneNode& source, const Context& context, Nodes& out, bool isField = false);
    void Dispatch(SceneNode node, const SceneNode& source, const Context& context, Nodes& out, bool isField);
    void VisitChildren(const SceneNode& source, const Context& context, Nodes& out, bool areFields = false);
    void Include(const SceneNode& node, Context context, Nodes& out, bool isField);
    void Repeat(const SceneNode& node, const SceneNode& source, Context context, Nodes& out);
    void Use(const SceneNode& definition, const SceneNode& use, Nodes given, Nodes& out);
    void ApplyStyles(SceneNode& node) const;
    static SceneNode Substituted(const SceneNode& source, const Context& context);
    static std::string Substituted(std::string_view text, const Context& context);

    std::map<std::string, std::shared_ptr<const SceneNode>, std::less<>> m_Files;
    std::map<std::string, const SceneNode*, std::less<>> m_Definitions;
    std::map<std::string, SceneNode, std::less<>> m_Styles;
    int m_Depth = 0;
};
