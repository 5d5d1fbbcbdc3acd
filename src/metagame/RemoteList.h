#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The comma-separated items of a remote value, without the brackets that it may be written in.
std::vector<std::string> ReadRemoteList(std::string_view key);
