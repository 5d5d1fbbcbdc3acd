#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Range.h"
#include "platform/device/DateTime.h"

/// Tuning values that can be changed without a new build. The service is a JSON object at the address or in the file
/// that the setting "remoteConfig.source" names; with none, a fetch succeeds and brings nothing.
/// Activated values are kept for the next start. Reads are one hash look-up, with no parsing.
///
/// Every key that the game reads is declared with its default and its range. A value out of range reads as the
/// default, and is logged once per key.
class RemoteConfig {
public:
    using Default = std::variant<int, float, std::string>;
    /// A key whose default is a number takes a number in `ranges.front()`. One whose default is a text is a list of
    /// comma-separated items, which may stand in brackets; its items take the ranges in turn, the last one for all
    /// that follow. An item may be a name (a text without digits, of at most Strings::kLongestShownName characters)
    /// where `names` says so. A list has at least `leastItems` items (as many as the default when unset) and at most
    /// kListFactor times as many as the default.
    struct Tuning {
        std::string key;
        Default value;
        std::vector<Range<double>> ranges;
        bool names = false;
        std::optional<std::size_t> leastItems{};
    };
    /// The most bytes of a fetched answer, of a source file and of the kept values: 16 times the few kilobytes of
    /// the defaults, raised to a megabyte.
    static constexpr std::size_t kAnswerLimit = 1 << 20;
    /// The most items of a list, as a multiple of its default's.
    static constexpr std::size_t kListFactor = 16;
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

    static void SetDefaults(const std::vector<Tuning>& defaults);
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
