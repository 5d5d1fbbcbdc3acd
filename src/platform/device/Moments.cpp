/*
 * Words the one warning that both correction templates share, printing moments in their stored
 * form.
 */
#include "platform/device/Moments.h"

#include "platform/base/Log.h"

void Moments::WarnCorrected(std::string_view what, DateTime found, DateTime kept) {
    Log::Warning("A moment lay ahead of the clock: {} at {} now reads as {}", what, found.ToStored().View(),
                 kept.ToStored().View());
}
