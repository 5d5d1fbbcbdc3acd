/*
 * Colours one leaderboard row and shows or hides its parts. Set `rank`, IsOdd and IsFriends before
 * SetUp(), and call MarkAsCurrentUser() after it, because both write the same colours and the last
 * call wins. An empty row loses its score, pictures and medal before the first frame.
 */
#include "progression/PlayerEntry.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(PlayerEntry);

void PlayerEntry::Describe(Schema& schema) {
    FIELD(IsEmpty);
    FIELD(IsFriends);
    FIELD(PlayerName);
    FIELD(PlayerScore);
    FIELD(ProfilePicture);
    FIELD(ProfilePictureBG);
    FIELD(PlayerMedal);
    FIELD(EntryBG);
    FIELD(Medals);
    FIELD(Colour1);
    FIELD(Colour2);
    FIELD(DefaultBGColour1);
    FIELD(DefaultBGColour2);
    FIELD(TextColour);
    FIELD(PlayerColour);
    FIELD(PlayerTextColour);
}

void PlayerEntry::BeforeFirstFrame() {
    // The name and the background are left alone, even in an empty row.
    for (SceneObject* part :
         {&PlayerScore->Object(), &ProfilePicture->Object(), &ProfilePictureBG->Object(), &PlayerMedal->Object()}) {
        part->SetActive(!IsEmpty);
    }
}

void PlayerEntry::SetUp() {
    const auto rankNo = static_cast<int>(rank);
    if (IsFriends) {
        EntryBG->color = IsOdd ? DefaultBGColour1 : DefaultBGColour2;
    } else {
        EntryBG->color = (IsOdd ? Colour1 : Colour2).at(rankNo);
    }
    PlayerName->color = PlayerScore->color = TextColour;
    PlayerMedal->sprite = Medals.at(rankNo);
    // Unranked has a place in Medals too, but its image stays hidden.
    PlayerMedal->SetEnabled(rank != PlayerRank::Unranked);
}

void PlayerEntry::MarkAsCurrentUser() {
    EntryBG->color = PlayerColour;
    PlayerName->color = PlayerScore->color = PlayerTextColour;
}
