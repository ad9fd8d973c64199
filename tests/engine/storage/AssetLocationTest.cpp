/*
 * Runs AssetLocation::Find on real folders in a temporary tree and checks which folder it picks,
 * or what its error says when it picks none. Each test builds its own Layout, then passes the
 * sources in their order of precedence: command line, environment value, path of the executable.
 * The environment value is a plain argument here, so no test changes the variables of the process.
 */
#include "engine/storage/AssetLocation.h"

#include "engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::AssetLocation;
namespace fs = std::filesystem;

namespace {

// A prefix laid out as an install: bin/vantor and share/vantor/assets, plus two other asset folders.
struct Layout {
    // Members initialize in the order declared: root needs temp, and the paths below need root, so
    // the order must stay.
    testsupport::TempFolder temp;
    fs::path root = temp.Path();
    fs::path exe = root / "prefix" / "bin" / "vantor";
    fs::path installed = root / "prefix" / "share" / "vantor" / "assets";
    fs::path given = root / "given";
    fs::path fromEnv = root / "env";
    Layout() {
        fs::create_directories(exe.parent_path());
        std::ofstream(exe) << "";
        for (const fs::path& d : {installed, given, fromEnv})
            fs::create_directories(d);
        std::ofstream(root / "a-file") << "not a folder";
    }
};

TEST(AssetLocation, CommandLineThenEnvironmentThenBesideTheExecutable) {
    Layout l;
    EXPECT_EQ(AssetLocation::Find(l.given, l.fromEnv.c_str(), l.exe).folder, l.given);
    EXPECT_EQ(AssetLocation::Find({}, l.fromEnv.c_str(), l.exe).folder, l.fromEnv);
    // An empty environment value counts as unset, just like the null one below.
    EXPECT_EQ(AssetLocation::Find({}, "", l.exe).folder, l.installed);
    EXPECT_EQ(AssetLocation::Find({}, nullptr, l.exe).folder, l.installed);
}

TEST(AssetLocation, AnUnusableFolderIsNamedAndNoOtherIsTried) {
    Layout l;
    struct Case {
        const char* name;
        fs::path commandLine;
        const char* environment;
        fs::path executable;
        std::string expected; // in the error line
    };
    const std::string nowhere = (l.root / "nowhere").string();
    // Kept in a variable because the table stores its c_str() pointer, which must stay valid
    // through the loop.
    const fs::path aFile = l.root / "a-file";
    const Case cases[] = {
        {"missing --assets, the installed folder exists", l.root / "nowhere", nullptr, l.exe,
         nowhere + " (from --assets): there is no such folder"},
        {"VANTOR_ASSETS names a file", {}, aFile.c_str(), l.exe,
         aFile.string() + " (from VANTOR_ASSETS): it is not a folder"},
        {"nothing beside the executable", {}, nullptr, l.root / "elsewhere" / "bin" / "vantor",
         (l.root / "elsewhere" / "share" / "vantor" / "assets").string()},
        {"unknown executable", {}, nullptr, {}, "give --assets DIR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetLocation found = AssetLocation::Find(c.commandLine, c.environment, c.executable);
        EXPECT_TRUE(found.folder.empty());
        EXPECT_NE(found.error.find(c.expected), std::string::npos) << found.error;
        EXPECT_EQ(found.error.find('\n'), std::string::npos);
    }
}

TEST(AssetLocation, ARelativeFolderIsMadeAbsolute) {
    Layout l;
    const fs::path before = fs::current_path();
    fs::current_path(l.root);
    const AssetLocation found = AssetLocation::Find("given", nullptr, {});
    // The working folder belongs to the whole process, so it is put back before the check. The
    // result still equals root/given, as it was made absolute inside Find.
    fs::current_path(before);
    EXPECT_EQ(found.folder, l.given);
}

} // namespace
