/*
 * Stores texts twice so that a change to one copy is noticed, and keeps a count of writes since
 * the last flush. Dates travel as checked texts, while floats and integer lists go to the store
 * directly, without a second copy.
 */
#include "core/library/storage/Prefs.h"

#include <stdexcept>

#include "core/helpers/DWUtility.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

void Prefs::Save() {
    m_KeysSaved = 0;
    Preferences::Flush();
}

void Prefs::SetBool(Key key, bool value) {
    ++m_KeysSaved;
    SetBoolSecure(key, value);
}

void Prefs::SetInt(Key key, int value) {
    ++m_KeysSaved;
    SetIntSecure(key, value);
}

void Prefs::SetFloat(Key key, float value) {
    ++m_KeysSaved;
    Preferences::SetFloat(key, value);
}

void Prefs::SetString(Key key, const std::string& value) {
    ++m_KeysSaved;
    SetStringSecure(key, value);
}

void Prefs::SetStringSecure(Key key, const std::string& value) {
    // The plain value lies under the scrambled key, and the scrambled value under the plain key.
    // GetStringSecure() needs both, so they must be written together.
    Preferences::SetString(DWUtility::ScrambleStringFlip(key), value);
    Preferences::SetString(key, DWUtility::ScrambleStringFlip(value));
}

std::string Prefs::GetStringSecure(Key key, const std::string& fallback) {
    const std::string value = Preferences::GetString(DWUtility::ScrambleStringFlip(key));
    // Scrambles the value again and compares it with the second copy. HasKey() makes a key that
    // was never stored yield the fallback, however the comparison turns out.
    const bool isIntact = HasKey(key) && Preferences::GetString(key) == DWUtility::ScrambleStringFlip(value);
    return isIntact ? value : fallback;
}

DateTime Prefs::GetDateTimeSecure(Key key, DateTime fallback) {
    // Text that does not parse as a date gives the fallback as well.
    return DateTime::Parse(GetString(key)).value_or(fallback);
}

void Prefs::SaveIntArray(Key key, const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += std::to_string(number) + ',';
    Preferences::SetString(key, text);
}

std::vector<int> Prefs::LoadIntArray(Key key) {
    std::vector<int> numbers;
    for (const std::string& piece : Strings::Split(Preferences::GetString(key), ',')) {
        // The saved form ends in a comma, so "1,2," splits into "1", "2" and an empty piece.
        // Skipping empty pieces also lets an empty list load as empty.
        if (piece.empty()) continue;
        const std::optional<int> number = Numbers::ParseInt(piece);
        if (!number) throw std::invalid_argument("Prefs: " + key + " is not a list of integers");
        numbers.push_back(*number);
    }
    return numbers;
}
