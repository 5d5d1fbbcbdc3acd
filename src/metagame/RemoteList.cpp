/*
 * Removes square brackets wherever they stand, then splits at commas: "[10,20]" gives "10" and
 * "20".
 */
#include "metagame/RemoteList.h"

#include "platform/config/RemoteConfig.h"
#include "platform/text/Strings.h"

std::vector<std::string> ReadRemoteList(std::string_view key) {
    std::string text = RemoteConfig::GetText(key);
    std::erase_if(text, [](char letter) { return letter == '[' || letter == ']'; });
    return Strings::Split(text, ',');
}
