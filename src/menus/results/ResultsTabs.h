#pragma once

#include "menus/MenuFwd.h"

// What the tabs of the results hold. Each fills itself whenever its object is switched on.

/// The player's own records.
class RecordsSummary : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<ui::Text> bestScore, furthestRun, mostCoins;

private:
    void WhenEnabled() override;
};

/// The head of this week's leaderboard, once it has arrived.
class WeeklySummary : public Component {
public:
    struct Row {
        void Describe(Schema& schema);

        Ref<SceneObject> row;
        Ref<ui::Text> name, score;
    };

    void Describe(Schema& schema) override;

    std::vector<Row> rows;
    /// Shown while there are no scores.
    Ref<SceneObject> placeholder;
    /// Shown in its place when the game has no leaderboard service to ask, since then no score will ever come.
    Ref<SceneObject> offline;

private:
    void EveryFrame() override;
};
