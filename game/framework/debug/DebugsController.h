#pragma once
// The framework's logger: its lines appear only in debug builds, so release players never see them.

#include <string_view>

namespace Zanto {

enum class DebugType { Normal = 0, Warning = 1, Error = 2 };

class DebugsController {
public:
    DebugsController() = delete;

    // Normal as an information line, Warning as a warning, Error as an error; any other value writes
    // nothing, and a release build writes nothing at all.
    static void Send(std::string_view message, DebugType type = DebugType::Normal);
    // The standard report for a designer reference left empty: "Missing reference of: NAME." (debug only).
    static void MissingReference(std::string_view variableMissingReference);
};

} // namespace Zanto
