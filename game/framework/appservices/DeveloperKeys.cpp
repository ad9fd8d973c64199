#include "game/framework/appservices/DeveloperKeys.h"

#include <utility>

namespace Zanto {
namespace {

DeveloperKeys::Source& CurrentSource() {
    static DeveloperKeys::Source source;
    return source;
}

} // namespace

bool DeveloperKeys::GetKeyDown(DeveloperKey key) {
    const Source& source = CurrentSource();
    return source && source(key);
}

void DeveloperKeys::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

} // namespace Zanto
