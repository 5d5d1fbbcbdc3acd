#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/IMenu.h"
#include "services/promotion/DWHouseAd.h"

namespace ui {
class Button;
}

namespace Morvanix {

/// The screen that lists the publisher's other games, from a list that it caches, and gives some coins for the visit.
class MorvanixMoreGamesManager : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;

    void BackButtonOnClick();
    /// Pays once for each load of the scene.
    void FreeCoinsClicked();

    /// Shows the cached list; with `force`, also starts to download a new one.
    void GetMoreGames(bool force);
    /// Until a download has succeeded. Start it on this screen.
    Routine PeriodicallyTryGettingJSON();
    void LoadFromCache();

    std::string packageName;  ///< The game that is left out of the list: this one.
    Ref<SceneObject> firstEntryTemplate;
    Ref<SceneObject> entryTemplate;
    Ref<SceneObject> adParent;
    Ref<SceneObject> emptyNotice;  ///< Shown while there are no entries.
    Ref<ui::Button> Back;
    Ref<ui::Button> FreeCoins;
    Ref<ui::Button> UpArrow;
    Ref<ui::Button> DownArrow;
    int AmountOfFreeCoins = 0;

    std::vector<DWHouseAdPtr> adverts;  ///< Those shown, in order.
    int numberOfGames = 0;              ///< In the list, this one included.
    bool downloadedJson = false;
    bool isDownloadingNew = false;
    bool isDownloadingImg = false;
    std::vector<std::function<void(const std::string& slotId)>> advertImageDownloaded;

protected:
    virtual void AdvertImageDownloaded(const std::string& slotId);

private:
    void WhenCreated() override;
    void BeforeFirstFrame() override;

    void SetUp();
    void AddEntry(DWHouseAdPtr advert);
    Routine DownloadFromServer();
    Routine DownloadJSON(std::string address);
    Routine DownloadImageForAdvert(DWHouseAdPtr advert);

    std::string adString;     ///< The list's text.
    std::string m_ShownList;  ///< The text that the entries were built from.
    std::vector<Ref<SceneObject>> m_Entries;
};

}  // namespace Morvanix
