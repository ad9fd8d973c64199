#pragma once
// A settings asset that lists feedback components so that code can fetch one by its type. The components
// live on scene objects, so the list is filled by the scene that owns them, not read from a file.

#include "engine/core/Object.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/feedbacks/Feedback.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/settings/SettingsSO.h"

#include <vector>

namespace Zanto::Feedbacks {

class FeedbacksContainer : public SettingsSO {
public:
    std::vector<engine::Ref<Feedback>> AllFeedbacks;

    // The first element that is a T (a subclass counts), or none with a debug line.
    template <class T> Feedback* GetFeedbackFromType() const {
        for (const auto& feedback : AllFeedbacks)
            if (dynamic_cast<T*>(feedback.Get())) return feedback.Get();
        DebugsController::Send(RichTextExtensions::SetColor("Failed", Color::Red()) +
                                   " to find Feedback with type " + engine::TypeName<T>(),
                               DebugType::Normal);
        return nullptr;
    }
    template <class T> T* GetFeedback() const {
        Feedback* found = GetFeedbackFromType<T>();
        if (!found) {
            DebugsController::Send("Feedback of type " + engine::TypeName<T>() +
                                       " does not exist inside Container. Make sure it exists inside.",
                                   DebugType::Error);
            return nullptr;
        }
        return static_cast<T*>(found);
    }
};

} // namespace Zanto::Feedbacks
