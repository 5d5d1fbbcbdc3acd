#pragma once

#include <string_view>

#include "platform/device/DateTime.h"

/// Stored moments after a clock that was wrong has been put right. Timers assume that time only moves on, so a moment
/// stored while the clock was ahead would freeze what counts from it, or price what runs to it as if it lay far off.
/// Each reader of a moment passes it through one of these, naming the moment and its rule: how long it may run and
/// how it is stored again. A correction logs one warning, not an error (local time also goes back an hour every
/// autumn); as the moment is then stored again, the next reading logs nothing.
namespace Moments {

/// Logs that `what` was found at `found` and now reads as `kept`.
void WarnCorrected(std::string_view what, DateTime found, DateTime kept);

/// A start moment, from which a length of time runs: one later than `now` reads as now, and `store` keeps that.
template <class Store>
DateTime Start(DateTime moment, DateTime now, std::string_view what, Store&& store) {
    if (moment <= now) return moment;
    WarnCorrected(what, moment, now);
    store(now);
    return now;
}

/// An end moment, to which a length of time runs: never later than `now` plus its full length, and `store` keeps
/// the moment so capped. A price that shrinks with the time left is then never above the full length's.
template <class Store>
DateTime End(DateTime moment, DateTime now, TimeSpan fullLength, std::string_view what, Store&& store) {
    const DateTime latest = now + fullLength;
    if (moment <= latest) return moment;
    WarnCorrected(what, moment, latest);
    store(latest);
    return latest;
}

/// For a moment kept in memory alone, which the caller's own assignment stores.
inline void KeptInMemory(DateTime) {}

}  // namespace Moments
