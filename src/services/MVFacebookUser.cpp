/*
 * Lists the fields of the user and of each friend for the schema and logs the two friend strings;
 * FriendImages stays out of Describe, being one static map that belongs to no single instance.
 */
#include "services/MVFacebookUser.h"

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

namespace Morvanix {

REGISTER_COMPONENT(MVFacebookUser);

void MVFacebookUser::Friend::Describe(Schema& schema) {
    FIELD(name);
    FIELD(id);
    FIELD(photo);
}

void MVFacebookUser::Describe(Schema& schema) {
    FIELD(ID);
    FIELD(FirstName);
    FIELD(LastName);
    FIELD(photo);
    FIELD(myFriends);
    FIELD(myFriendsID);
    FIELD(Friends);
}

void MVFacebookUser::DebugFriendsList() const {
    Log::Info("MVFacebook: Friends = {}", myFriends);
    Log::Info("MVFacebook: Friends IDs = {}", myFriendsID);
}

}  // namespace Morvanix
