#pragma once
// One entry of the tutorials container: which template to create, and whether it belongs to one level.
// The entry's other fields are the tutorial's own designer data, handed to it when it is created.

#include "engine/storage/AssetReader.h"
#include "engine/storage/JsonRecord.h"

#include <memory>
#include <string>

namespace Zanto {

class OnboardingData {
public:
    // The data's own name for log lines: its "name" field, else the template name.
    std::string name;
    // The tutorial's template; its name is also the name of the tutorial's save record.
    std::string OnboardingBehaviour;
    bool IsLevelSpecific = false;
    // The shown (1-based) level number a level-specific tutorial runs at.
    int TargetLevelIndex = 0;

    // The entry as written, and where it was read from (for the tutorial's own fields).
    std::shared_ptr<const engine::OrderedJson> fields;
    std::string file;

    // Whether the template's record says it was completed. A missing record means pending; an
    // unreadable one is moved aside as ".json.corrupt" and counts as pending too.
    bool AlreadyCompleted() const;
    // A reader over the entry's own fields, or none when it has none.
    std::unique_ptr<engine::AssetReader> FieldsReader() const;
};

} // namespace Zanto
