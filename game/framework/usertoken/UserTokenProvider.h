#pragma once
// A per-install user token, kept in "/Token/UserToken.json": 15 letters and digits, "_", and the UTC date
// it was made (year, month and day without leading zeros). Made once, on the first run, written at once and
// never rewritten.

#include "game/framework/singletons/PersistentSingleton.h"
#include "game/framework/usertoken/UserTokenData.h"

#include <string>

namespace Zanto {

class UserTokenProvider : public PersistentSingleton<UserTokenProvider> {
public:
    static constexpr const char* kCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int kCharacterCount = 62;

    UserTokenData UserToken;
    int tokenLength = 0;

    const std::string& GetUserToken() const { return UserToken._userToken; }

    void Awake() override;

    // Loads the token file, or makes a new token and writes it. A file that does not hold a token (not
    // JSON, or no text under _userToken) is kept aside as "UserToken.json.corrupt" and a new token is made.
    void CheckIfHasToken();
    // A new token, drawn from a generator of its own seeded from the clock.
    std::string GenerateToken();

    // "/Token/UserToken.json" in the data folder.
    static std::string Path();
};

} // namespace Zanto
