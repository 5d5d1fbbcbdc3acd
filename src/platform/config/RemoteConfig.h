#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/device/DateTime.h"

/// Tuning values that can be changed without a new build. The service is a JSON object at the address or in the file
/// that the setting "remoteConfig.source" names; with none, a fetch succeeds and brings nothing.
/// Activated values are kept for the next start. Reads are one hash look-up, with no parsing.
class RemoteConfig {
public:
    using Default = std::variant<int, float, std::string>;
    enum class FetchStatus { Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        DateTime fetchTime;      ///< of the last success
        DateTime throttledEnd;   ///< the service refuses fetches until then
        bool cancelled = false;  ///< the service closed before this fetch ended; the rest is as it then stood
    };
    static constexpr TimeSpan kDefaultCacheAge{12, 0, 0};

    static void SetDefaults(const std::vector<std::pair<std::string, Default>>& defaults);
    /// Asks the service, unless the last answer is younger than `cacheAge`. `completed` runs in a later frame, or,
    /// cancelled, when the service closes first.
    static void Fetch(TimeSpan cacheAge = kDefaultCacheAge, std::function<void(const FetchInfo&)> completed = {});
    /// Makes the fetched values the ones that are read. False when there were none waiting.
    static bool Activate();
    static const FetchInfo& Info();

    /// The activated value, else the default, else 0 or "". Where the default is a number, a value that is none is
    /// passed over. GetInt cuts a fraction off.
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetText(std::string_view key);

    /// Fixes what a key reads as, whatever is fetched.
    static void Override(std::string_view key, std::string_view value);

    static void Open();
    static void Poll();
    static void Close();
};
