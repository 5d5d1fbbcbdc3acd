#pragma once

#include <array>
#include <memory>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class Texture;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// One row of the leaderboard screen.
class PlayerEntry : public Component {
public:
    enum class PlayerRank { Diamond, Platinum, Gold, Silver, Bronze, Unranked };
    static constexpr int LeagueCount = 6;

    void Describe(Schema& schema) override;
    /// Applies `rank`, `IsOdd` and `IsFriends` to the colours and the medal.
    void SetUp();
    void MarkAsCurrentUser();

    bool IsEmpty = false;
    bool IsOdd = false;
    bool IsFriends = false;
    PlayerRank rank = PlayerRank::Unranked;

    Ref<ui::Text> PlayerName, PlayerScore;
    Ref<ui::Image> ProfilePicture, ProfilePictureBG, PlayerMedal, EntryBG;
    // By PlayerRank. The first colours are those of odd rows.
    std::array<std::shared_ptr<Texture>, LeagueCount> Medals;
    std::array<Color, LeagueCount> Colour1, Colour2;
    Color DefaultBGColour1, DefaultBGColour2;  ///< For rows of the friends board.
    Color TextColour, PlayerColour, PlayerTextColour;

private:
    void BeforeFirstFrame() override;
};
