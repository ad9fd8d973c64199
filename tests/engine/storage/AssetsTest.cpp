/*
 * Tests the path from a JSON asset file to a typed, shared object, and the errors met on the way.
 * Assets picks a loader by the file's "type" field, hands it an AssetReader and keeps the result
 * under the file's path; references are loaded through the same registry. Any failure arrives as a
 * ConfigError that names file and field. The fixture registers two kinds before each test and
 * removes them afterwards, because the registry is shared by all tests. The last tests need no
 * files: they read ease and path type names from JSON text held in memory.
 */
#include "engine/storage/Assets.h"

#include "engine/log/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using engine::AssetReader;
using engine::Assets;
using engine::ConfigError;

namespace {

// The values are the integers written in the files. They must run from 0 without gaps, because the
// loader checks them only against a count.
enum class LevelKind { Board = 0, Template = 1, Resource = 2 };

struct LevelEntry {
    std::string address;
    float weight = 1;
    LevelKind kind = LevelKind::Board;
};

// Name, Path and Kind come from the base class. The loader below does not fill them in, yet the
// tests find them set after a load.
struct TestLevels : engine::Asset {
    int restartOnLevel = 0;
    std::vector<LevelEntry> gameLevels;
};

struct TestMode : engine::Asset {
    // Points at the same object that a direct load of the referenced file returns, hence const: a
    // change would be seen by every holder.
    std::shared_ptr<const TestLevels> levelsContainer;
    std::string levelManager;
    std::vector<std::string> additionalElements;
};

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The macro has to expand to a string literal, since it is joined to the next literal at
        // compile time.
        Assets::SetRoot(VANTOR_TEST_FIXTURES "/storage/assets");
        // Returned by value: the registry wraps it.
        Assets::RegisterKind<TestLevels>("TestLevels", [](const AssetReader& r) {
            TestLevels levels;
            // Int is given no default, so a file without this field fails to load with "missing
            // field".
            levels.restartOnLevel = r.Int("restartOnLevel");
            // Each element gets its own reader, which is how an error can name a place such as
            // gameLevels[2].address. The 3 passed to Enum is the number of LevelKind values, so 0
            // to 2 are accepted and a 7 is refused; it has to grow with the enum.
            for (const AssetReader& entry : r.Array("gameLevels"))
                levels.gameLevels.push_back({entry.String("address"), entry.Float("weight", 1.0f),
                                             entry.Enum<LevelKind>("kind", 3, LevelKind::Board)});
            return levels;
        });
        Assets::RegisterKind<TestMode>("TestMode", [](const AssetReader& r) {
            // This loader returns a shared pointer where the one above returns a plain value;
            // RegisterKind takes both forms.
            auto mode = std::make_shared<TestMode>();
            // Loads the referenced file while this one is still loading. That nesting is why a
            // fault in the other file surfaces under levelsContainer, and why two files that refer
            // to each other have to be reported as a cycle instead of loading without end.
            mode->levelsContainer = r.AssetRef<TestLevels>("levelsContainer");
            mode->levelManager = r.TemplateRef("levelManager");
            for (const AssetReader& element : r.OptionalArray("additionalElements"))
                mode->additionalElements.push_back(element.AsString());
            return mode;
        });
    }
    void TearDown() override {
        Assets::UnregisterKind("TestLevels");
        Assets::UnregisterKind("TestMode");
        Assets::SetRoot({});
    }
};

} // namespace

TEST_F(AssetsTest, LoadsTypedAssetsWithReferencesAndSharesThem) {
    // Has to exist before the first load, because the last check of this test wants no log line
    // from any of the loads.
    engine::LogCapture capture;
    auto mode = Assets::Load<TestMode>("GameModes/Main.json");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->Name(), "Main");
    EXPECT_EQ(mode->Kind(), "TestMode");
    EXPECT_EQ(mode->levelManager, "VantorLevelManager");
    EXPECT_EQ(mode->additionalElements, (std::vector<std::string>{"EnergyTimer", "PetProvider"}));

    const auto& levels = *mode->levelsContainer;
    EXPECT_EQ(levels.Name(), "MainLevels"); // the name the level-progress save takes
    EXPECT_EQ(levels.Path(), "GameModes/MainLevels.json");
    EXPECT_EQ(levels.restartOnLevel, 1);
    // Asserted and not just expected, because the lines below index up to element 2.
    ASSERT_EQ(levels.gameLevels.size(), 3u);
    EXPECT_EQ(levels.gameLevels[1].address, "Level_2");
    // 2.5 and 1.0 are exact as floats, so plain equality is enough.
    EXPECT_EQ(levels.gameLevels[1].weight, 2.5f);
    EXPECT_EQ(levels.gameLevels[0].weight, 1.0f);
    EXPECT_EQ(levels.gameLevels[2].kind, LevelKind::Resource);

    // One object per path, however the path is spelt.
    EXPECT_EQ(Assets::Load<TestLevels>("GameModes/MainLevels").get(), mode->levelsContainer.get());
    // The path is reduced before the lookup: "GameModes/../GameModes/MainLevels.json" becomes
    // "GameModes/MainLevels.json". The tests compare addresses, so an equal copy would not pass.
    // The object was first loaded only as a reference from Main, which shows that references and
    // direct loads share one cache.
    EXPECT_EQ(Assets::Load<TestLevels>("GameModes/../GameModes/MainLevels.json").get(), &levels);
    EXPECT_EQ(Assets::Load<TestMode>("GameModes/Main").get(), mode.get());

    // LoadResource puts "Resources/" in front and ".json" behind, as the next line shows.
    auto resource = Assets::LoadResource<TestLevels>("Levels/Level_1");
    EXPECT_EQ(resource->Path(), "Resources/Levels/Level_1.json");
    EXPECT_TRUE(resource->gameLevels.empty());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(AssetsTest, ErrorsNameFileAndField) {
    // One faulty file: the path asked for, then the file, the field and a part of the message
    // expected in the error. The field is empty when the fault concerns the file as a whole.
    struct Case {
        const char* path;
        const char* file;
        const char* field;
        const char* fragment;
    };
    // When a referenced file is at fault, file and field are those of the referring asset, and the
    // inner error becomes the message. BadRef thus reads "Broken/BadRef.json: levelsContainer:
    // ..." with WrongType's own error text inside it.
    const Case cases[] = {
        {"Broken/MissingField.json", "Broken/MissingField.json", "restartOnLevel", "missing field"},
        {"Broken/WrongType.json", "Broken/WrongType.json", "restartOnLevel",
         "expected an integer, found string"},
        {"Broken/BadElement.json", "Broken/BadElement.json", "gameLevels[2].address", "expected a text"},
        {"Broken/BadEnum.json", "Broken/BadEnum.json", "gameLevels[0].kind", "from 0 to 2, found 7"},
        {"Broken/Truncated.json", "Broken/Truncated.json", "", "not valid JSON: parse error at line 2"},
        {"Broken/NotAnObject.json", "Broken/NotAnObject.json", "", "expected a JSON object"},
        {"Broken/UnknownType.json", "Broken/UnknownType.json", "type", "unknown asset type 'Nonsense'"},
        {"Broken/NoType.json", "Broken/NoType.json", "type", "missing field"},
        {"Broken/NotThere.json", "Broken/NotThere.json", "", "file not found"},
        {"Broken/EmptyTemplate.json", "Broken/EmptyTemplate.json", "levelManager", "empty template name"},
        {"Broken/BadRef.json", "Broken/BadRef.json", "levelsContainer",
         "Broken/WrongType.json: restartOnLevel: expected an integer"},
        {"Broken/MissingRef.json", "Broken/MissingRef.json", "levelsContainer",
         "GameModes/NotThere.json: file not found"},
        {"Broken/WrongKindRef.json", "Broken/WrongKindRef.json", "levelsContainer",
         "is a TestMode asset, expected a TestLevels"},
        {"Broken/CycleA.json", "Broken/CycleA.json", "levelsContainer",
         "reference cycle: Broken/CycleA.json -> Broken/CycleB.json -> Broken/CycleA.json"},
        {"../outside.json", "../outside.json", "", "leaves the assets folder"},
        {"/etc/passwd", "/etc/passwd", "", "relative to the assets folder"},
    };
    for (const Case& c : cases) {
        try {
            // Asking for the base type accepts any kind, so a case cannot fail merely because the
            // wrong type was requested.
            Assets::Load<engine::Asset>(c.path);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.File(), c.file) << error.what();
            EXPECT_EQ(error.Field(), c.field) << error.what();
            EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << error.what();
            // The field and its colon are left out when the field is empty, giving
            // "Broken/NotThere.json: " but "Broken/NoType.json: type: ".
            const std::string prefix =
                std::string(c.file) + ": " + (*c.field ? std::string(c.field) + ": " : "");
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the text begins with the prefix.
            EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
        }
    }
    // A failed load is not cached: fixed data loads on the next try, and a good file still loads after.
    EXPECT_NO_THROW(Assets::Load<TestMode>("GameModes/Main.json"));
}

TEST_F(AssetsTest, LoadingAsTheWrongTypeIsAnError) {
    try {
        // The file itself is good; only the requested type differs, and the error is put on the
        // "type" field.
        Assets::Load<TestMode>("GameModes/MainLevels.json");
        ADD_FAILURE() << "loaded";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(),
                     "GameModes/MainLevels.json: type: is a TestLevels asset, expected a TestMode");
    }
}

TEST_F(AssetsTest, UnreadFieldsAreWarnedAbout) {
    engine::LogCapture capture;
    // No list of fields is registered with a kind, so a field counts as unknown when the loader
    // never asked for it. A misspelt optional field would otherwise go unnoticed, since its
    // default is used.
    Assets::Load<TestLevels>("Broken/Misspelt.json");
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "Broken/Misspelt.json: restartOnLevl: unknown field"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "gameLevels[0].wieght: unknown field"));
    // Exactly two: the "type" field, which every file must have and the loader does not read,
    // brings no warning of its own.
    EXPECT_EQ(capture.Count("unknown field"), 2);
}

TEST_F(AssetsTest, LoaderExceptionsBecomeConfigErrors) {
    // Takes the place of the fixture's loader for this test; TearDown removes it by the same name.
    // The return type is spelt out because it cannot be deduced from "return {}".
    Assets::RegisterKind<TestLevels>("TestLevels", [](const AssetReader& r) -> TestLevels {
        // A standard exception that knows nothing of files. The load has to turn it into a
        // ConfigError that adds the file and keeps this text.
        if (r.Int("restartOnLevel") == 0) throw std::out_of_range("no level zero");
        return {};
    });
    try {
        Assets::LoadResource<TestLevels>("Levels/Level_1");
        ADD_FAILURE() << "loaded";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.File(), "Resources/Levels/Level_1.json");
        EXPECT_NE(error.Message().find("no level zero"), std::string::npos);
    }
}

TEST(ConfigError, MessageNamesFileAndField) {
    EXPECT_STREQ(ConfigError("Levels/Level_3.json", "cells[4].height", "expected an integer").what(),
                 "Levels/Level_3.json: cells[4].height: expected an integer");
    EXPECT_STREQ(ConfigError("Levels/Level_3.json", "", "file not found").what(),
                 "Levels/Level_3.json: file not found");
}

namespace {

// Reads `field` of a one-line JSON object through `read`, as a loader of "Tuning.json" would.
template <class F> auto ReadField(const std::string& json, F read) {
    // The parsed JSON lives only as long as this call, so the callers return plain enum values
    // from read and not the reader.
    const engine::OrderedJson value = engine::OrderedJson::parse(json);
    return read(AssetReader("Tuning.json", value));
}

} // namespace

TEST(AssetReaderNames, EasesAndPathTypesByTheirEnumNames) {
    using engine::Ease;
    using engine::PathType;
    // The twenty names in their usual spelling, then two in other cases to show that case does not
    // matter. The error text in the next test lists the same twenty, so a new name belongs in both
    // places.
    const std::pair<const char*, Ease> eases[] = {
        {"Linear", Ease::Linear},
        {"QuadraticIn", Ease::QuadraticIn},
        {"QuadraticOut", Ease::QuadraticOut},
        {"QuadraticInOut", Ease::QuadraticInOut},
        {"CubicIn", Ease::CubicIn},
        {"CubicOut", Ease::CubicOut},
        {"CubicInOut", Ease::CubicInOut},
        {"QuaternaryIn", Ease::QuaternaryIn},
        {"QuaternaryOut", Ease::QuaternaryOut},
        {"QuaternaryInOut", Ease::QuaternaryInOut},
        {"ExpoIn", Ease::ExpoIn},
        {"ExpoOut", Ease::ExpoOut},
        {"ExpoInOut", Ease::ExpoInOut},
        {"SineIn", Ease::SineIn},
        {"SineOut", Ease::SineOut},
        {"SineInOut", Ease::SineInOut},
        {"ElasticOut", Ease::ElasticOut},
        {"BounceIn", Ease::BounceIn},
        {"BounceOut", Ease::BounceOut},
        {"BounceInOut", Ease::BounceInOut},
        {"quadraticinout", Ease::QuadraticInOut},
        {"BOUNCEOUT", Ease::BounceOut},
    };
    // The raw string ends just after the opening quote of the value, so "Linear" gives {"ease":
    // "Linear"}.
    for (const auto& [name, ease] : eases)
        EXPECT_EQ(ReadField(std::string(R"({"ease": ")") + name + "\"}",
                            [](const AssetReader& r) { return r.NamedEase("ease"); }),
                  ease)
            << name;
    const std::pair<const char*, PathType> paths[] = {
        {"Linear", PathType::Linear},
        {"CatmullRom", PathType::CatmullRom},
        {"CubicBezier", PathType::CubicBezier},
        {"catmullrom", PathType::CatmullRom},
    };
    for (const auto& [name, type] : paths)
        EXPECT_EQ(ReadField(std::string(R"({"path": ")") + name + "\"}",
                            [](const AssetReader& r) { return r.NamedPathType("path"); }),
                  type)
            << name;

    // Absent or null gives the default; present, it must still be a name.
    const auto defaults = [](const AssetReader& r) {
        return std::pair(r.NamedEase("ease", Ease::SineOut), r.NamedPathType("path", PathType::CubicBezier));
    };
    EXPECT_EQ(ReadField("{}", defaults), std::pair(Ease::SineOut, PathType::CubicBezier));
    EXPECT_EQ(ReadField(R"({"ease": null, "path": null})", defaults),
              std::pair(Ease::SineOut, PathType::CubicBezier));
    // Both values differ from the defaults, so a reader that fell back on them would be caught.
    EXPECT_EQ(ReadField(R"({"ease": "ExpoIn", "path": "Linear"})", defaults),
              std::pair(Ease::ExpoIn, PathType::Linear));
}

TEST(AssetReaderNames, AnUnknownNameIsAnErrorNamingFileAndField) {
    struct Case {
        const char* json;
        const char* found;
    };
    // Adjacent literals join into one. The whole error is compared, so order, commas and the final
    // "or" all count.
    const char* easeList =
        "(Linear, QuadraticIn, QuadraticOut, QuadraticInOut, CubicIn, CubicOut, CubicInOut, "
        "QuaternaryIn, QuaternaryOut, QuaternaryInOut, ExpoIn, ExpoOut, ExpoInOut, SineIn, "
        "SineOut, SineInOut, ElasticOut, BounceIn, BounceOut or BounceInOut)";
    const std::string unknown = std::string("Tuning.json: jump.ease: expected an ease ") + easeList;
    // Every case carries a valid path type. The two names are read as arguments of one call, whose
    // order of evaluation is not fixed, so with a second fault either error could come first.
    const Case cases[] = {
        {R"({"jump": {"ease": "Bouncy", "path": "Linear"}})", "string \"Bouncy\""},
        // Engine-only curves are not designer names.
        {R"({"jump": {"ease": "BackOut", "path": "Linear"}})", "string \"BackOut\""},
        {R"({"jump": {"ease": "", "path": "Linear"}})", "string \"\""},
        {R"({"jump": {"ease": 2, "path": "Linear"}})", "number 2"},
        {R"({"jump": {"ease": "Linear ", "path": "Linear"}})", "string \"Linear \""},
    };
    const auto read = [](const AssetReader& r) {
        // The nested reader remembers where it came from, which makes the field "jump.ease" and
        // not just "ease".
        const AssetReader jump = r.Object("jump");
        // The ease has a default and the path type has none. The default does not rescue a wrong
        // name, an empty one or a number, and a missing path type is an error.
        return std::pair(jump.NamedEase("ease", engine::Ease::Linear), jump.NamedPathType("path"));
    };
    for (const Case& c : cases) {
        try {
            ReadField(c.json, read);
            ADD_FAILURE() << c.json << " was read";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.File(), "Tuning.json");
            EXPECT_EQ(error.Field(), "jump.ease");
            // For the number case the full text ends in "BounceOut or BounceInOut), found number
            // 2".
            EXPECT_EQ(std::string(error.what()), unknown + ", found " + c.found) << c.json;
        }
    }
    try {
        // Now the ease is valid, so the path type is the only thing that can fail.
        ReadField(R"({"jump": {"ease": "Linear", "path": "Spline"}})", read);
        ADD_FAILURE() << "an unknown path type was read";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(), "Tuning.json: jump.path: expected a path type (Linear, CatmullRom or "
                                   "CubicBezier), found string \"Spline\"");
    }
    try {
        ReadField(R"({"jump": {"ease": "Linear"}})", read);
        ADD_FAILURE() << "a missing path type was read";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(), "Tuning.json: jump.path: missing field");
    }
}
