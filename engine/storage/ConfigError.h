#pragma once
// engine::ConfigError: broken designer data (a bad level file, a missing field, an unknown asset kind).
// The message always names the file and, where there is one, the field: "<file>: <field>: <message>".

#include <stdexcept>
#include <string>

namespace engine {

class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string field, std::string message);

    const std::string& File() const { return m_file; }
    const std::string& Field() const { return m_field; }
    const std::string& Message() const { return m_message; }

private:
    std::string m_file;
    std::string m_field;
    std::string m_message;
};

} // namespace engine
