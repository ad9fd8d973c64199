#pragma once
// A tag component: decorates a list of strings for the label beside it. Several sit on one object and run
// in component order, each one's output feeding the next, so the outermost tag comes from the last one.

#include "engine/core/Component.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Zanto {

class RichText : public engine::Behaviour {
public:
    // A new list, one entry per input string in input order; the input is not changed. Throws
    // std::out_of_range when a designer array holds fewer entries than there are strings, so the caller
    // can stop and leave its label alone.
    virtual std::vector<std::string> GetCodedStrings(const std::vector<std::string>& strings) const = 0;

protected:
    template <class Array>
    static void RequireEntries(const char* component, const char* array, const Array& values, size_t count) {
        if (values.size() < count)
            throw std::out_of_range(std::string(component) + "." + array + " holds " +
                                    std::to_string(values.size()) + " entries for " + std::to_string(count) +
                                    " strings");
    }
};

} // namespace Zanto
