#pragma once

#include <string>
#include <vector>

#include "services/promotion/DWHouseAd.h"

/// The adverts for one place in the game, served in turn.
class DWHouseAdSlot {
public:
    explicit DWHouseAdSlot(std::string name) : Name(std::move(name)) {}

    void AddAdvert(DWHouseAdPtr advert) { m_AdList.push_back(std::move(advert)); }
    void Reverse();
    /// None when the slot is empty.
    DWHouseAdPtr GetNextAdvert();

    std::string Name;
    DWHouseAdPtr DefaultAdvert;  ///< Kept, never served.

private:
    std::size_t m_CurrentIndex = 0;
    std::vector<DWHouseAdPtr> m_AdList;
};
