#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Texture;

namespace Morvanix {

/// A data asset (Data/FacebookUser.xml): the social network's user and their friends. Empty while nobody signs in.
class MVFacebookUser : public Component {
public:
    struct Friend {
        void Describe(Schema& schema);

        std::string name;
        std::string id;
        std::shared_ptr<Texture> photo;
    };

    void Describe(Schema& schema) override;

    void GetUsersFriends() {}
    void GetFriendsProfilePics() {}
    void DebugFriendsList() const;

    std::string ID;
    std::string FirstName;
    std::string LastName;
    std::shared_ptr<Texture> photo;
    std::string myFriends;
    std::string myFriendsID;
    std::vector<Friend> Friends;
    static inline std::map<std::string, std::shared_ptr<Texture>> FriendImages;  ///< By id.
};

}  // namespace Morvanix
