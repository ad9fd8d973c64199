#pragma once
// The install identifier and install date, kept in the preferences store as "PLAYER_ID" and
// "INSTALL_DATE" ("NONE" when absent). Both are made once, on the first run, and kept until the store is
// cleared. The dates are UTC and written in InvariantDateText's forms.

#include "game/framework/appservices/ISavable.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <string>

namespace Zanto {

class GameManager : public PersistentSingleton<GameManager>, public ISavable {
public:
    static constexpr const char* kPlayerIdKey = "PLAYER_ID";
    static constexpr const char* kInstallDateKey = "INSTALL_DATE";
    static constexpr const char* kNone = "NONE";
    static constexpr const char* characters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    static constexpr int kCharacterCount = 62;

    std::string playerId = kNone;
    std::string installDate = kNone;
    // Whole days since installDate, computed before the first frame.
    int daysFromInstall = 0;

    void Awake() override;
    void Start() override;

    void SaveState() override;
    void LoadState() override;
    // Deletes "PLAYER_ID" and "INSTALL_DATE".
    void DeleteSave();

    // `numberOfCharacters` characters of `characters`, drawn with the shared generator.
    static std::string RandomIdentifier(int numberOfCharacters);
    // Whole days from installDate to now (UTC); 0 for a date that does not read back or lies in the future.
    int DaysAfterInstall() const;

private:
    bool m_loaded = false;
};

} // namespace Zanto
