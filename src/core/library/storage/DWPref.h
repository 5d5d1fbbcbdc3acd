#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/helpers/JsonHelper.h"
#include "core/helpers/TypeName.h"
#include "core/library/EventList.h"
#include "core/logging/EditorDebug.h"
#include "platform/scene/Ref.h"
#include "platform/storage/Preferences.h"

/// One stored value as an object. It reads the store once, and after that only writes to it; it never flushes.
/// The "Clean" forms read on first use, the "Dirty" forms when they are made.
class DWPref : public Referable {
public:
    explicit DWPref(std::string storedKey) : key(std::move(storedKey)) {}

    bool HasKey() const { return Preferences::HasKey(key); }
    virtual void SaveData() {}

    const std::string key;

protected:
    /// The stored JSON; none when there is none or, with a warning, when it is broken.
    std::optional<JsonNode> StoredJson(const std::type_info& type) const {
        if (!HasKey()) return std::nullopt;
        std::string error;
        std::optional<JsonNode> json = JsonNode::Parse(Preferences::GetString(key), &error);
        if (!json)
            EditorDebug::LogWarning("SetUpPref:\"{0}\" of type {1} caught exception:\n{2}", key, TypeName(type), error);
        return json;
    }
};

/// A flag, integer, float or text under its plain key.
template <class T>
class DWPrefValue : public DWPref {
public:
    DWPrefValue(std::string storedKey, T fallback) : DWPref(std::move(storedKey)), data(std::move(fallback)) {
        if constexpr (!std::is_same_v<T, bool>) Log::Info("{}: {}\nDefault:{}", KindName(data), key, data);
    }

    const T& SetUpPref() {
        firstGet = false;
        return data = Read(key, data);
    }
    const T& Value() { return firstGet ? SetUpPref() : data; }
    void SetValue(T value) {
        firstGet = false;
        Write(key, data = std::move(value));
    }

    static bool GetBool(const std::string& key, bool fallback) { return Preferences::GetInt(key, fallback) == 1; }
    static void SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value); }

private:
    using Text = const std::string&;

    static const char* KindName(int) { return "DWPrefInt"; }
    static const char* KindName(float) { return "DWPrefFloat"; }
    static const char* KindName(Text) { return "DWPrefString"; }
    static bool Read(Text key, bool fallback) { return GetBool(key, fallback); }
    static int Read(Text key, int fallback) { return Preferences::GetInt(key, fallback); }
    static float Read(Text key, float fallback) { return Preferences::GetFloat(key, fallback); }
    static std::string Read(Text key, Text fallback) { return Preferences::GetString(key, fallback); }
    static void Write(Text key, int value) { Preferences::SetInt(key, value); }
    static void Write(Text key, float value) { Preferences::SetFloat(key, value); }
    static void Write(Text key, Text value) { Preferences::SetString(key, value); }

    T data;
    bool firstGet = true;
};

using DWPrefBool = DWPrefValue<bool>;
using DWPrefInt = DWPrefValue<int>;
using DWPrefFloat = DWPrefValue<float>;
using DWPrefString = DWPrefValue<std::string>;

/// A shared record, stored as JSON through JsonMapping. After changing it in place, call SaveData().
template <class T>
class DWPrefC : public DWPref {
public:
    DWPrefC(std::string storedKey, std::shared_ptr<T> fallback)
        : DWPref(std::move(storedKey)), data(std::move(fallback)) {
        Log::Info("DWPrefC:{}\n", key);
    }

    void SaveData() override {
        Log::Info("DWPrefC SaveData:{}", key);
        Preferences::SetString(key, Value() ? JsonMapping::Write(*data).ToString() : JsonNode().ToString());
    }
    const std::shared_ptr<T>& SetUpPref() {
        firstGet = false;
        if (const std::optional<JsonNode> json = StoredJson(typeid(T))) {
            data = json->IsNull() ? nullptr : std::make_shared<T>(JsonMapping::Read<T>(*json));
        }
        return data;
    }
    const std::shared_ptr<T>& Value() { return firstGet ? SetUpPref() : data; }
    void SetValue(std::shared_ptr<T> value) {
        if (value == data) return;
        firstGet = false;
        data = std::move(value);
        SaveData();
    }
    /// They hold the very same record.
    friend bool operator==(DWPrefC& a, DWPrefC& b) { return a.Value() == b.Value(); }

private:
    std::shared_ptr<T> data;
    bool firstGet = true;
};

/// A shared list, stored as JSON; with `autosave`, again whenever it raises its change event.
template <class T>
class DWPrefList : public DWPref {
public:
    using List = std::shared_ptr<EventList<T>>;

    DWPrefList(std::string storedKey, bool savesItself) : DWPref(std::move(storedKey)), autosave(savesItself) {}

    void SaveData() override { Preferences::SetString(key, JsonMapping::WriteArray<T>(*Value()).ToString()); }
    const List& SetUpPref() {
        data = std::make_shared<EventList<T>>();
        for (const JsonNode& item : StoredJson(typeid(T)).value_or(JsonNode()))
            data->push_back(JsonMapping::Read<T>(item));
        AddAutoSave();
        return data;
    }
    const List& Value() { return data ? data : SetUpPref(); }
    void SetValue(List list) {
        if (list == data) return;
        data = list ? std::move(list) : std::make_shared<EventList<T>>();
        AddAutoSave();
        SaveData();
    }
    /// They hold the very same list.
    friend bool operator==(DWPrefList& a, DWPrefList& b) { return a.Value() == b.Value(); }

private:
    void AddAutoSave() {
        if (!autosave) return;
        data->OnChangeEvent.AddListener([self = Ref<DWPref>(this)] {
            if (self) self->SaveData();
        });
    }

    List data;
    bool autosave;
};

/// A wrapper that has read the store by the time it is made.
template <class Wrapper>
class DWPrefDirty : public Wrapper {
public:
    template <class Argument>
    DWPrefDirty(std::string storedKey, Argument argument) : Wrapper(std::move(storedKey), std::move(argument)) {
        this->SetUpPref();
    }
};

template <class T>
using DWPrefCClean = DWPrefC<T>;
template <class T>
using DWPrefCDirty = DWPrefDirty<DWPrefC<T>>;
template <class T>
using DWPrefListClean = DWPrefList<T>;
template <class T>
using DWPrefListDirty = DWPrefDirty<DWPrefList<T>>;

// Plain structures are stored as any other record is.
template <class T>
using DWPrefS = DWPrefC<T>;
template <class T>
using DWPrefSClean = DWPrefCClean<T>;
template <class T>
using DWPrefSDirty = DWPrefCDirty<T>;
