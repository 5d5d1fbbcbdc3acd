/*
 * Holds fixed English wording, grouped by subject in structs without state, so no object of them
 * is needed. The views point to literals that last as long as the program and can be kept without
 * a copy.
 */
#pragma once

#include <string_view>

// Texts for dialogs that no screen shows at present.

struct RatingsTextValues {
    static constexpr std::string_view RateThisApp = "Rate This App";
    // The game's name is written out here and in the next text, so a new name has to be put into
    // both.
    static constexpr std::string_view AreYouEnjoyingThisApp = "Are you enjoying Calvesse Run?";
    static constexpr std::string_view WouldYouLikeToRateThisApp = "Would You Like To Rate Calvesse Run?";
};

struct FacebookTextValues {
    static constexpr std::string_view Failed = "Failed";
    static constexpr std::string_view FailedToPost = "Failed To Post";
};

struct CloudManagerTextValues {
    static constexpr std::string_view RestoreFromCloud = "Restore From Cloud";
    static constexpr std::string_view CloudSaveAvailable = "Cloud Save Available";
    static constexpr std::string_view CloudOutOfSynch = "Cloud Out Of Synch";
    static constexpr std::string_view WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
};
