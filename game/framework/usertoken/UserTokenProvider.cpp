/*
 * Gives the install its token when the singleton awakes: a usable token file is loaded, otherwise
 * a token is generated and saved. UserToken is filled by CheckIfHasToken on either path, so
 * GetUserToken returns an empty string until Awake has run.
 */
#include "game/framework/usertoken/UserTokenProvider.h"

#include "engine/device/Clock.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/save/SavesDirectories.h"

#include <optional>

namespace Zanto {

std::string UserTokenProvider::Path() {
    return SavesDirectories::GetPathByType(SaveType::Token, "UserToken");
}

void UserTokenProvider::Awake() {
    PersistentSingleton::Awake();
    // The base Awake may have marked this instance as destroyed; stopping here keeps it from
    // reading or writing the token file.
    if (wasDestroyed) return;
    CheckIfHasToken();
}

void UserTokenProvider::CheckIfHasToken() {
    const std::string path = Path();
    if (engine::PersistentData::Exists(path)) {
        std::optional<engine::OrderedJson> saved = engine::SaveFile::ReadObject(path); // bad JSON moves aside
        if (saved) {
            const auto it = saved->find("_userToken");
            // The type is tested before get, which throws on a value that is not a string.
            if (it != saved->end() && it->is_string() && !it->get<std::string>().empty()) {
                UserToken = engine::FromJson<UserTokenData>(*saved, path);
                DebugsController::Send("Loaded UsertokenData at path: " + path);
                return;
            }
            engine::Log::Warning("UserTokenData at path: " + path + " holds no token; a new one is made.");
            // Moved away before the new token is saved to the same path.
            engine::SaveFile::MoveAside(path);
        }
    }
    UserToken = UserTokenData{GenerateToken()};
    if (!engine::SaveFile::SaveRecord(path, UserToken)) {
        // Logged by the storage layer; the token stays in memory for this run.
        engine::Log::Error("UserTokenData was not saved at path: " + path);
        // A later run that finds no file makes a different token.
        return;
    }
    DebugsController::Send("Saved UserTokenData at path: " + path);
}

std::string UserTokenProvider::GenerateToken() {
    // Set here, so it stays 0 in a run that loads its token.
    tokenLength = 15;
    engine::SubtractiveRandom generator = engine::Random::MakeTimeSeeded();
    std::string token;
    for (int i = 0; i < tokenLength; ++i)
        token += kCharacters[generator.Next(0, kCharacterCount)];
    const engine::DateTime today = engine::Clock::UtcNow();
    // On 5 March 2024 the ending is "_202435".
    return token + "_" + std::to_string(today.year) + std::to_string(today.month) + std::to_string(today.day);
}

} // namespace Zanto
