#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/JsonHelper.h"
#include "core/helpers/TypeName.h"
#include "core/logging/EditorDebug.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/SceneObject.h"

class Generic {
public:
    enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

    /// `cached`, first looked up beside `owner` if it is empty.
    template <class T>
    static T* GetComponentOfType(const Component& owner, Ref<T>& cached) {
        if (!cached) cached = owner.Object().Get<T>();
        return cached;
    }
    template <class T>
    static std::vector<T> GetEnumValues() {
        return EnumValues<T>();
    }
    /// Logs the members of a record that JsonMapping can write, as plain messages.
    template <class T>
    static void PrintObject(const T& record) {
        EditorDebug::Log("Contents of type {0}:\n", TypeName(typeid(T)));
        for (const JsonNode& member : JsonMapping::Write(record))
            EditorDebug::Log("{0}: {1}", member.Key(), member.ToString());
    }

    /// "01h02m05s"; whole days are left out.
    static std::string SecondsToTimeFormat(double seconds);
    /// Of the direct children only.
    static void SetLayer(SceneObject& parent, int layer);
    static void DestroyChildren(SceneObject* parent);
    static int Platform() { return 0; }
    /// Takes JSON's escapes off the slashes.
    static std::string FixURL(std::string_view url);
    /// The seconds that a frame covers in that mode.
    static float GetDT(UpdateMode mode);
};
