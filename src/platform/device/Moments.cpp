#include "platform/device/Moments.h"

#include "platform/base/Log.h"

void Moments::WarnCorrected(std::string_view what, DateTime found, DateTime kept) {
    Log::Warning("The clock was put back: {} lay ahead, at {}, and now reads as {}", what, found.ToStored().View(),
                 kept.ToStored().View());
}
