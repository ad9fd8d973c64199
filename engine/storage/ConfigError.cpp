#include "engine/storage/ConfigError.h"

namespace engine {
namespace {

// An error about the file as a whole (not found, not JSON) has no field; it reads "<file>: <message>".
std::string Compose(const std::string& file, const std::string& field, const std::string& message) {
    return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}

} // namespace

ConfigError::ConfigError(std::string file, std::string field, std::string message)
    : std::runtime_error(Compose(file, field, message)), m_file(std::move(file)), m_field(std::move(field)),
      m_message(std::move(message)) {}

} // namespace engine
