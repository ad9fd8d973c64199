#pragma once
// A fresh folder for one test, removed afterwards. With `asDataFolder` it is also the app's data folder
// for the test's length (the previous one comes back after), so nothing reaches the real home folder.

#include "engine/storage/PersistentData.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

class TempFolder {
public:
    explicit TempFolder(bool asDataFolder = true) : m_asDataFolder(asDataFolder) {
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_path = std::filesystem::temp_directory_path() /
                 ("vantor-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
                  std::to_string(++counter));
        std::filesystem::create_directories(m_path);
        if (m_asDataFolder) {
            m_previous = engine::PersistentData::DataFolder();
            engine::PersistentData::SetDataFolder(m_path);
        }
    }
    ~TempFolder() {
        if (m_asDataFolder) engine::PersistentData::SetDataFolder(m_previous);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return m_path / relative; }

private:
    bool m_asDataFolder;
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

} // namespace testsupport
