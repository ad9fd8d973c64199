#pragma once
// The user-token save record, "/Token/UserToken.json".

#include "engine/storage/JsonRecord.h"

#include <string>

namespace Zanto {

struct UserTokenData {
    std::string _userToken;

    bool operator==(const UserTokenData&) const = default;

    VANTOR_RECORD(UserTokenData, _userToken)
};

} // namespace Zanto
