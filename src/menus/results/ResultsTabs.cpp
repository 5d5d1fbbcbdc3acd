/*
 * Fills two tabs of the results. The records are written once, when their tab is switched on,
 * while the weekly board is read again every frame, because its scores can arrive with the tab
 * already open.
 */
#include "menus/results/ResultsTabs.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/scene/Schema.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Text.h"
#include "progression/Leaderboards.h"

REGISTER_COMPONENT(RecordsSummary);
REGISTER_COMPONENT(WeeklySummary);

void RecordsSummary::Describe(Schema& schema) {
    FIELD(bestScore);
    FIELD(furthestRun);
    FIELD(mostCoins);
}

void RecordsSummary::WhenEnabled() {
    bestScore->text = Numbers::Grouped(GameData::BestScore);
    furthestRun->text = Numbers::Grouped(PlayerData::FurthestDistance()) + "m";
    mostCoins->text = Numbers::Grouped(PlayerData::MostCoins());
}

void WeeklySummary::Row::Describe(Schema& schema) {
    FIELD(row);
    FIELD(name);
    FIELD(score);
}

void WeeklySummary::Describe(Schema& schema) {
    FIELD(rows);
    FIELD(placeholder);
    FIELD(offline);
}

void WeeklySummary::EveryFrame() {
    // Dereferenced unchecked, so the leaderboards must exist before this tab is switched on.
    const Morvanix::Leaderboards& boards = *Morvanix::Leaderboards::Instance();
    // Until the scores are flagged as received the count is zero, whatever the list holds.
    const std::size_t count = boards.GotWeeklyScores ? boards.OverallWeeklyScore.size() : 0;
    placeholder->SetActive(count == 0 && boards.HasService());
    if (offline) offline->SetActive(!boards.HasService());
    // With ten rows and three scores, the first three rows are filled and seven hidden; scores
    // beyond the last row are left out.
    for (std::size_t place = 0; place < rows.size(); ++place) {
        rows[place].row->SetActive(place < count);
        if (place >= count) continue;
        rows[place].name->text = boards.OverallWeeklyScore[place].name;
        rows[place].score->text = Numbers::Grouped(boards.OverallWeeklyScore[place].score);
    }
}
