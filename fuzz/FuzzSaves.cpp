// Fuzz target: a save file, read by every save record of the game the way the game reads it at start.
// A bad file is set aside and reads as the defaults; nothing may escape.

#include "FuzzSupport.h"

#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/economy/CurrencyData.h"
#include "game/framework/economy/CurrencyOverTimeData.h"
#include "game/framework/gamelevels/CurrentLevelData.h"
#include "game/framework/haptics/HapticsData.h"
#include "game/framework/onboardings/OnboardingState.h"
#include "game/framework/usertoken/UserTokenData.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = fuzzing::PrivateFolder("saves");
        engine::PersistentData::SetDataFolder(path);
        return path;
    }();
    return folder;
}

template <class Record> void Read(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / "Save.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const Record record = engine::SaveFile::LoadRecord<Record>(file);
    // What was read must write back as JSON that reads again.
    engine::ParseRecord<Record>(engine::ToJsonText(record), "round trip");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove(entry.path(), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Read<Zanto::Economy::CurrencyData>(data, size);
    Read<Zanto::Economy::CurrencyOverTimeData>(data, size);
    Read<Zanto::CurrentLevelData>(data, size);
    Read<Zanto::HapticsData>(data, size);
    Read<Zanto::OnboardingState>(data, size);
    Read<Zanto::UserTokenData>(data, size);
    return 0;
}
