#pragma once

#include "menus/IMenu.h"

/// The page of lifetime statistics.
class MenuStats : public IMenu {
public:
    struct CharacterRow {
        void Describe(Schema& schema);

        Ref<SceneObject> row;
        Ref<ui::Text> name, runs;
        Ref<ui::Image> portrait;
    };

    void Describe(Schema& schema) override;

    void Show() override;
    void OnBackButtonPressed() override;

    void ReturnToMenu();
    void WordHuntOnClick();
    void ChestsBtnClick();
    void BackButtonOnClick();

    /// `Stats` is this page's own tab.
    Ref<ui::Button> Back, WordHunt, chests, Stats;
    Ref<ui::Text> highScoreText, totalDistanceRanText, furthestRunText, totalNumberOfRunsText, mostCoinsCollectedText,
        totalCoinsCollectedText, numberofPlaysText;
    Ref<ui::Text> cityVisits, suburbVisits, parkVisits, subwayVisits, futureVisits, westVisits, arcticVisits,
        islandsVisits;
    /// By character id; rows beyond the last character are hidden.
    std::vector<CharacterRow> characterRows;
    /// Holds a picture for each character, named like its model.
    std::string portraitFolder;

private:
    void BeforeFirstFrame() override;

    void ShowTotals();
    void ShowVisits();
    void ShowCharacters();
};
