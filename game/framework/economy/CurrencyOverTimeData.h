#pragma once
// The save record of one timed grant: "/Economy/<settings asset name>.json" holding when the next grant is
// due, as UTC text in the DateTimeTools form ({"_resetDate":"2024-03-05T07:08:09.0000000Z"}).

#include "engine/storage/JsonRecord.h"

#include <string>

namespace Zanto::Economy {

struct CurrencyOverTimeData {
    std::string _resetDate;
    VANTOR_RECORD(CurrencyOverTimeData, _resetDate)
};

} // namespace Zanto::Economy
