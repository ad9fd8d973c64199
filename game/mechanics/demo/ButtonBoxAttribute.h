#pragma once
// Marks a field for the inspector to draw a button beside it that calls the named method. Only an
// editor reads it; the running game keeps it as plain data.

#include <string>
#include <utility>

namespace Zanto {

class ButtonBoxAttribute {
public:
    ButtonBoxAttribute(std::string methodName, std::string buttonText)
        : MethodName(std::move(methodName)), ButtonText(std::move(buttonText)) {}

    const std::string MethodName;
    const std::string ButtonText;
};

} // namespace Zanto
