#pragma once
// What the Facebook plug-in reports back, always on the main thread. The
// operations keep this order. A listener that is destroyed while it is the
// plug-in's listener leaves the plug-in without one.
#include <string>
#include <vector>

#include "engine/FacebookUser.h"

namespace eng {

class FacebookListener {
public:
    virtual ~FacebookListener();

    virtual void onLogin(bool isLoggedIn, const std::string& error) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onAPI(const std::string& tag, const std::string& response) = 0;
    virtual void onPermission(bool granted, const std::string& error) = 0;
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::vector<FacebookUser>& friends) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;
    virtual void onGetUserInfo(const FacebookUser& user) = 0;
};

}  // namespace eng
