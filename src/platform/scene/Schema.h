#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EnumNames.h"
#include "platform/scene/Action.h"
#include "platform/scene/SceneObject.h"

// How a class tells scene files about itself. In its .cpp file:
//
//     REGISTER_COMPONENT(Door);
//
//     void Door::Describe(Schema& schema) {
//         Furniture::Describe(schema);
//         FIELD(handle);              // schema.Field("handle", handle)
//         OPERATION(OpenOnClick);     // no argument, or one number, flag, text or enumeration member
//     }
//
// A field is a number, flag, text, vector, colour, `enum class`, `Ref`, `Action`, a `shared_ptr` to a resource with a
// static `Load(path)`, a plain record with a `Describe` of its own, or a `vector` or `array` of any of these.

#define FIELD(member) schema.Field(#member, member)
#define OPERATION(method) schema.Operation(#method, this, &std::remove_pointer_t<decltype(this)>::method)
/// Scene files name the class without its namespace.
#define REGISTER_COMPONENT(Class)                         \
    static const bool REGISTER_COMPONENT_NAME(__LINE__) = \
        ComponentRegistry::Add(#Class, &MakeComponent<Class>, typeid(Class))
#define REGISTER_COMPONENT_NAME(line) REGISTER_COMPONENT_JOIN(kRegisteredAtLine, line)
#define REGISTER_COMPONENT_JOIN(a, b) a##b

namespace ComponentRegistry {

struct Entry {
    Component::Factory factory;
    const std::type_info* type;
};

bool Add(std::string_view name, Component::Factory factory, const std::type_info& type);
const Entry* Find(std::string_view name);

}  // namespace ComponentRegistry

// A value from its text in a scene file. Each throws `std::runtime_error` on text that is no such value.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, Rectangle& value);
[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view wanted);

template <class Enum>
requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
    const std::optional<Enum> member = ParseEnum<Enum>(text);
    if (!member) ThrowBadValue(text, "a member of the enumeration");
    value = *member;
}

class Schema;

/// What a scene file says of one field.
class FieldSource {
public:
    using Picker = Referable* (*)(SceneObject&);

    virtual ~FieldSource() = default;
    virtual std::string_view Text() const = 0;
    /// Written as an element with fields of its own.
    virtual bool IsRecord() const = 0;
    virtual void ReadRecord(const Schema& schema) const = 0;
    virtual void ForEachItem(const std::function<void(const FieldSource&)>& read) const = 0;
    /// What `pick` takes from the object referred to; none for an empty text.
    virtual Referable* ReadReference(Picker pick) const = 0;
    virtual Action ReadAction() const = 0;
};

/// From the objects and components of an original to those of its copy. It is filled first and then only read, so it
/// is a sorted list, whose room the next copy reuses.
class CopyMap {
public:
    void Clear() { m_Pairs.clear(); }
    void Add(const Referable* original, Referable* copy) { m_Pairs.emplace_back(original, copy); }
    /// Once every pair is in.
    void Sort() { std::ranges::sort(m_Pairs, std::less<>(), &Pair::first); }
    /// The copy of the original; none for what lies outside what was copied.
    Referable* Find(const Referable* original) const {
        const auto pair = std::ranges::lower_bound(m_Pairs, original, std::less<>(), &Pair::first);
        return pair != m_Pairs.end() && pair->first == original ? pair->second : nullptr;
    }

private:
    using Pair = std::pair<const Referable*, Referable*>;
    std::vector<Pair> m_Pairs;
};

/// The fields and operations of one component or record, as its `Describe` lists them.
class Schema {
public:
    struct FieldType {
        void (*read)(void* field, const FieldSource& source);
        void (*copy)(void* to, const void* from, const CopyMap& copies);
        const std::type_info& type;
    };
    struct FieldEntry {
        std::string_view name;
        void* address;
        const FieldType* type;
    };
    using Call = std::function<void(std::string_view argument)>;

    /// Lists the fields of a component or record.
    template <class T>
    static Schema Of(T& described) {
        Schema schema;
        described.Describe(schema);
        return schema;
    }
    /// The component's operation of that name; empty when it declares none.
    static Call OperationOf(Component& component, std::string_view name);
    /// Sets a record's fields from the root of an XML resource; false when there is no such file.
    bool ReadFile(std::string_view path) const;

    /// The name must outlive the schema. An element's own text is given to the field named "content".
    template <class T>
    void Field(std::string_view name, T& field);

    template <class Self, class Owner, class Result, class... Argument>
    void Operation(std::string_view name, Self* self, Result (Owner::*method)(Argument...)) {
        if (name == m_WantedOperation) m_Operation = Bind<Argument...>(std::bind_front(method, self));
    }
    template <class Self, class Owner, class Result, class... Argument>
    void Operation(std::string_view name, Self* self, Result (Owner::*method)(Argument...) const) {
        if (name == m_WantedOperation) m_Operation = Bind<Argument...>(std::bind_front(method, self));
    }
    template <class Self, class Result, class... Argument>
    void Operation(std::string_view name, Self*, Result (*function)(Argument...)) {
        if (name == m_WantedOperation) m_Operation = Bind<Argument...>(function);
    }
    /// For an operation that is no member function.
    void Operation(std::string_view name, Call call) {
        if (name == m_WantedOperation) m_Operation = std::move(call);
    }

    const FieldEntry* Find(std::string_view name) const;
    /// Both must describe the same class.
    void CopyFrom(const Schema& original, const CopyMap& copies) const;

private:
    template <class T>
    static T Parsed(std::string_view text) {
        if constexpr (std::is_same_v<T, std::string_view>) {
            return text;
        } else {
            T value{};
            ParseValue(text, value);
            return value;
        }
    }

    template <class... Argument, class Function>
    static Call Bind(Function function) {
        static_assert(sizeof...(Argument) <= 1, "a scene file can pass one argument at most");
        return
            [function]([[maybe_unused]] std::string_view text) { function(Parsed<std::decay_t<Argument>>(text)...); };
    }

    std::vector<FieldEntry> m_Fields;
    std::string_view m_WantedOperation;
    Call m_Operation;
};

template <class T>
concept Described = requires(T& record, Schema& schema) {
    record.Describe(schema);
};

/// Reads and copies the fields of one type. Plain values need only an overload of `ParseValue`.
template <class T>
struct FieldTraits {
    static void Read(T& field, const FieldSource& source) {
        if constexpr (Described<T>) {
            source.ReadRecord(Schema::Of(field));
        } else {
            ParseValue(source.Text(), field);
        }
    }
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        if constexpr (Described<T>) {
            Schema::Of(to).CopyFrom(Schema::Of(const_cast<T&>(from)), copies);
        } else {
            to = from;
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static Referable* Pick(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }
    static void Read(Ref<T>& field, const FieldSource& source) { field = static_cast<T*>(source.ReadReference(&Pick)); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        Referable* const copy = copies.Find(from.Get());
        to = copy ? static_cast<T*>(copy) : from.Get();
    }
};

template <>
struct FieldTraits<Action> {
    static void Read(Action& field, const FieldSource& source) { field = source.ReadAction(); }
    static void Copy(Action& to, const Action& from, const CopyMap& copies);
};

/// A resource, which copies share.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const FieldSource& source) {
        if constexpr (Described<T>) {
            if (source.IsRecord()) {
                field = std::make_shared<T>();
                return source.ReadRecord(Schema::Of(*field));
            }
        }
        field = source.Text().empty() ? nullptr : T::Load(std::string(source.Text()));
        if (!field && !source.Text().empty()) ThrowBadValue(source.Text(), "a resource that can be loaded");
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap&) { to = from; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& field, const FieldSource& source) {
        field.clear();
        source.ForEachItem([&](const FieldSource& itemSource) {
            T item{};
            FieldTraits<T>::Read(item, itemSource);
            field.push_back(std::move(item));
        });
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        to.reserve(from.size());
        for (const auto& original : from) {
            T item{};
            FieldTraits<T>::Copy(item, original, copies);
            to.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t Size>
struct FieldTraits<std::array<T, Size>> {
    static void Read(std::array<T, Size>& field, const FieldSource& source) {
        std::size_t next = 0;
        source.ForEachItem([&](const FieldSource& itemSource) { FieldTraits<T>::Read(field.at(next++), itemSource); });
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const CopyMap& copies) {
        for (std::size_t i = 0; i < Size; ++i) FieldTraits<T>::Copy(to[i], from[i], copies);
    }
};

template <class T>
void Schema::Field(std::string_view name, T& field) {
    static const FieldType kType{
        [](void* address, const FieldSource& source) { FieldTraits<T>::Read(*static_cast<T*>(address), source); },
        [](void* to, const void* from, const CopyMap& copies) {
            FieldTraits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
        },
        typeid(T)};
    m_Fields.push_back({name, &field, &kType});
}
