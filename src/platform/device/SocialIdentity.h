#pragma once

#include <string>

/// Who the player is on a social network. Nobody is ever signed in on a desktop.
struct SocialIdentity {
    std::string userId;
    std::string accessToken;
    std::string friendIds;

    static SocialIdentity Current() { return {}; }
};
