/*
 * Hands out a slot's adverts in turn: the index wraps only on the next call, so two adverts come
 * as 0, 1, 0.
 */
#include "services/promotion/DWHouseAdSlot.h"

#include <algorithm>

#include "platform/base/Log.h"

void DWHouseAdSlot::Reverse() {
    std::ranges::reverse(m_AdList);
}

DWHouseAdPtr DWHouseAdSlot::GetNextAdvert() {
    if (m_AdList.empty()) {
        Log::Info("DWHouseAdSlot: Advert list was empty");
        return nullptr;
    }
    if (m_CurrentIndex >= m_AdList.size()) m_CurrentIndex = 0;
    return m_AdList[m_CurrentIndex++];
}
