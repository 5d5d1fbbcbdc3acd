/*
 * Keeps a start count and a rated flag in the stored preferences, behind one shared manager made
 * on first use. The derived kinds do their own step in AskToRate and then call the base, which
 * records the flag.
 */
#include "services/rating/DWRatingsManager.h"

#include <stdexcept>

#include "core/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "services/native/DWAndroidInterface.h"

namespace {

constexpr std::string_view kStartsKey = "TimesOpened";
constexpr std::string_view kRatedKey = "HasRated";

}  // namespace

DWRatingsManager* DWRatingsManager::Manager() {
    if (!m_CurrentManager) {
        m_CurrentManager = std::make_unique<DWRatingsManagerAndroid>();
        m_CurrentManager->OnStart();
    }
    return m_CurrentManager.get();
}

bool DWRatingsManager::HasRated() {
    return Preferences::GetInt(kRatedKey) == 1;
}

std::string DWRatingsManager::GetVersion() const {
    throw std::logic_error("DWRatingsManager::GetVersion is not implemented");
}

void DWRatingsManager::OnStart() {
    // With nothing stored the default 0 gives 1, and a stored 4 becomes 5.
    m_TimesInitialized = Preferences::GetIntInRange(kStartsKey, 0, {0, PlayerData::LargestCount}) + 1;
    Preferences::SetInt(kStartsKey, m_TimesInitialized);
}

void DWRatingsManager::AskToRate() {
    // Records that the player was asked, not that a rating was given; the flush saves it without
    // waiting for a later write.
    Preferences::SetInt(kRatedKey, 1);
    Preferences::Flush();
}

void DWRatingsManagerAndroid::AskToRate() {
    DWAndroidInterface::RateGame(Device::ProductName(), Settings::Text("app.packageId"));
    DWRatingsManager::AskToRate();
}

void DWRatingsManagerEditor::AskToRate() {
    Log::Info("Asking to rate");
    DWRatingsManager::AskToRate();
}
