/*
 * Turns JSON text into an ordered value while holding it to a byte limit and a nesting limit.
 * ParseJson checks the length first, then lets the library's event parser drive a builder that
 * attaches each value to the innermost open container. A callback that returns false stops the
 * parse, and the reason it stored becomes the caller's error. JsonFileTooLarge applies the same
 * byte limit to a file's size on disk, so both refusals share one wording.
 */
#include "engine/storage/JsonText.h"

#include <cstdint>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string TooLarge(std::uintmax_t size, const JsonLimits& limits) {
    constexpr std::size_t kMiB = 1024u * 1024u;
    // A bound of whole mebibytes is shown as such (16777216 gives "16 MiB"); any other is given in
    // bytes, since the division would round it down.
    const std::string bound = limits.maxBytes % kMiB == 0 ? std::to_string(limits.maxBytes / kMiB) + " MiB"
                                                          : std::to_string(limits.maxBytes) + " bytes";
    return "larger than the " + bound + " a JSON file may hold (" + std::to_string(size) + " bytes)";
}

// "[json.exception.parse_error.101] parse error at line 2, ..." -> "parse error at line 2, ...".
std::string WithoutExceptionTag(std::string text) {
    if (!text.empty() && text[0] == '[') {
        const auto end = text.find("] ");
        if (end != std::string::npos) text = text.substr(end + 2);
    }
    return text;
}

// Builds the value from the parser's events. Every container open at the moment is on `m_open`; a
// pointer into its parent stays valid because the parent only grows once the child is closed.
class BoundedBuilder {
public:
    using number_integer_t = OrderedJson::number_integer_t;
    using number_unsigned_t = OrderedJson::number_unsigned_t;
    using number_float_t = OrderedJson::number_float_t;
    using string_t = OrderedJson::string_t;
    using binary_t = OrderedJson::binary_t;

    explicit BoundedBuilder(const JsonLimits& limits) : m_limits(limits) {}

    bool null() { return Put(OrderedJson(nullptr)); }
    bool boolean(bool value) { return Put(OrderedJson(value)); }
    bool number_integer(number_integer_t value) { return Put(OrderedJson(value)); }
    bool number_unsigned(number_unsigned_t value) { return Put(OrderedJson(value)); }
    bool number_float(number_float_t value, const string_t&) { return Put(OrderedJson(value)); }
    bool string(string_t& value) { return Put(OrderedJson(std::move(value))); }
    bool binary(binary_t& value) { return Put(OrderedJson::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(OrderedJson::object()); }
    // The key waits in the open object until its value arrives, and Place then uses it up.
    bool key(string_t& value) {
        m_open.back().key = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(OrderedJson::array()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        m_error = "not valid JSON: " + WithoutExceptionTag(error.what());
        return false;
    }

    OrderedJson& Result() { return m_root; }
    const std::string& Error() const { return m_error; }

private:
    struct OpenContainer {
        OrderedJson* value;
        std::string key;
        // Objects only: where each key already sits in the object.
        std::unordered_map<std::string, std::size_t> index;
    };

    // Returns where the value now lives, so that Open can keep filling a container after it has
    // been attached.
    OrderedJson* Place(OrderedJson&& value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        OpenContainer& parent = m_open.back();
        if (parent.value->is_array()) {
            auto& array = parent.value->get_ref<OrderedJson::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        auto& object = parent.value->get_ref<OrderedJson::object_t&>();
        // The size before the append is the position the new member will get. For
        // {"a":1,"b":2,"a":3}, the second "a" finds position 0 and overwrites it, giving
        // {"a":3,"b":2}.
        const auto [at, added] = parent.index.try_emplace(parent.key, object.size());
        if (!added) {
            OrderedJson& slot = (object.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
            slot = std::move(value);
            return &slot;
        }
        // The key can be moved out here because the index took its own copy above.
        object.emplace_back(std::move(parent.key), std::move(value));
        return &object.back().second;
    }

    bool Put(OrderedJson&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(OrderedJson&& container) {
        // Tested before the container is added, so with a limit of 256 the 256th level opens and
        // the 257th is refused. Plain values don't count as a level.
        if (static_cast<int>(m_open.size()) >= m_limits.maxDepth) {
            m_error = "nested more than " + std::to_string(m_limits.maxDepth) + " levels deep";
            return false;
        }
        // Place runs before the push, while the back of the stack is still the parent.
        m_open.push_back({Place(std::move(container)), {}, {}});
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    const JsonLimits& m_limits;
    OrderedJson m_root;
    std::vector<OpenContainer> m_open;
    std::string m_error;
};

} // namespace

std::optional<OrderedJson> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = TooLarge(text.size(), limits);
        return std::nullopt;
    }
    BoundedBuilder builder(limits);
    if (!OrderedJson::sax_parse(text, &builder)) {
        error = builder.Error().empty() ? "not valid JSON" : builder.Error();
        return std::nullopt;
    }
    // Result gives a reference, so without the move the whole tree would be copied.
    return std::move(builder.Result());
}

bool JsonFileTooLarge(const std::filesystem::path& path, std::string& error, const JsonLimits& limits) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The error code must rule out a failure first: file_size then returns the largest possible
    // number, which would look like a huge file.
    if (ec || size <= limits.maxBytes) return false;
    error = TooLarge(size, limits);
    return true;
}

} // namespace engine
