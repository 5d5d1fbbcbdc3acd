/*
 * Gives static access to the one preference store, so no instance is needed. The setters without
 * "Secure" in their name count the write before storing it, and Save() flushes the store and
 * resets that count. Their getters read the same form as the Secure ones, so for flags, integers
 * and texts either kind can read what the other wrote.
 */
#pragma once

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/device/DateTime.h"
#include "platform/storage/Preferences.h"

/// Typed access to the preference store. Flags, integers, texts and dates are tamper-checked, in PlayerData's form.
class Prefs {
public:
    using Key = const std::string&;

    /// Calls of SetBool, SetInt, SetFloat and SetString since the last Save().
    static inline int m_KeysSaved = 0;

    static bool HasKey(Key key) { return Preferences::HasKey(key); }
    // Removes the entry under the plain key. For a text the copy under the scrambled key is not
    // touched, but reading then gives the fallback, because GetStringSecure() asks for the plain
    // key first.
    static void DeleteKey(Key key) { Preferences::DeleteKey(key); }
    // Empties the whole store, including values that DWPref objects keep there. m_KeysSaved is not
    // reset.
    static void DeleteAll() { Preferences::DeleteAll(); }
    static void Save();

    static void SetBool(Key key, bool value);
    static void SetInt(Key key, int value);
    static void SetFloat(Key key, float value);
    static void SetString(Key key, const std::string& value);
    static bool GetBool(Key key, bool fallback) { return GetBoolSecure(key, fallback); }
    static int GetInt(Key key, int fallback = 0) { return GetIntSecure(key, fallback); }
    static float GetFloat(Key key, float fallback) { return Preferences::GetFloat(key, fallback); }
    static std::string GetString(Key key, const std::string& fallback = {}) { return GetStringSecure(key, fallback); }

    // Calling a Secure setter directly leaves m_KeysSaved as it is.
    static void SetBoolSecure(Key key, bool value) { PlayerData::SetBoolSecure(key, value); }
    static void SetIntSecure(Key key, int value) { PlayerData::SetIntSecure(key, value); }
    static void SetStringSecure(Key key, const std::string& value);
    // GetDateTimeSecure() parses this text back, so ToString() and Parse() must agree on the
    // format.
    static void SetDateTimeSecure(Key key, DateTime value) { SetStringSecure(key, value.ToString()); }
    static bool GetBoolSecure(Key key, bool fallback = false) { return PlayerData::GetBoolSecure(key, fallback); }
    static int GetIntSecure(Key key, int fallback) { return PlayerData::GetIntSecure(key, fallback); }
    static std::string GetStringSecure(Key key, const std::string& fallback);
    static DateTime GetDateTimeSecure(Key key, DateTime fallback = {});

    /// As the plain text "1,2,3,".
    static void SaveIntArray(Key key, const std::vector<int>& numbers);
    /// Throws `std::invalid_argument` when a piece is no integer.
    static std::vector<int> LoadIntArray(Key key);
};
