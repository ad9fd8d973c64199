#pragma once
// A timed grant: settings.Amount of settings.CurrencyToGive each period of wall-clock time, read from
// UtcClock. When it wakes after a long absence it grants everything that fell due at once (through the
// store, so the cap applies to the whole catch-up). The due date is written after each grant (the granted
// amount is on disk before it) and when the application is paused or quits.
//
// Its execution order is 0, the store's own: the store still wakes first because the launch scene
// creates it before the timed-grant provider and its controllers (ties keep creation order).

#include "engine/core/Component.h"
#include "game/framework/datetime/UtcClock.h"
#include "game/framework/economy/CurrencyOverTimeSettings.h"

#include <memory>
#include <string>

namespace Zanto::Economy {

class CurrencyOverTimeController : public engine::Behaviour {
public:
    static constexpr int ExecutionOrder = 0;

    // Designer-set.
    std::shared_ptr<const CurrencyOverTimeSettings> settings;
    // When the next grant is due (UTC).
    UtcClock::TimePoint Reset_date{};

    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool TimeToGive() const;
    // Now + one period.
    void SetResetDate();
    // One Amount through the store; false when there is no store to give it to.
    bool Refresh();

    void LoadData();
    void SaveData();

    // "/Economy/<settings asset name>.json", or empty when that name cannot name a file.
    std::string SavePath() const;

private:
    void CatchUp();
    // Writes the next due date once the grant it follows is on disk.
    void SaveAfterGrant();
    UtcClock::TimePoint OnePeriodFrom(UtcClock::TimePoint time) const;
    bool m_reportedNoStore = false;
};

} // namespace Zanto::Economy
