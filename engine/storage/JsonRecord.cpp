/*
 * Renders JSON as compact text and logs a warning for a field whose value has the wrong type,
 * quoting that value through the same dump.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/log/Log.h"

namespace engine {

std::string DumpCompact(const OrderedJson& json) {
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

namespace record_detail {
namespace {

std::string Describe(const OrderedJson& value) {
    std::string text = DumpCompact(value);
    // A 41-byte text becomes its first 37 bytes plus three dots, so quotes stay within 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

} // namespace

void WarnIllTyped(std::string_view context, std::string_view field, std::string_view expected,
                  const OrderedJson& found) {
    Log::Warning(std::string(context) + ": " + std::string(field) + ": expected " + std::string(expected) +
                 ", found " + Describe(found) + "; keeping the default");
}

} // namespace record_detail
} // namespace engine
