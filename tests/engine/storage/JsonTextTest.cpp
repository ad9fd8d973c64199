// Hostile JSON: nesting that would take the stack, files larger than any the game writes, and objects
// with so many keys that an insertion walking the keys would take minutes. Saves past the bounds are set
// aside like any unreadable save; designer files past them are a ConfigError naming the file.

#include "engine/storage/JsonText.h"

#include "engine/log/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

using engine::OrderedJson;
using engine::ParseJson;
using testsupport::TempFolder;

namespace {

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

std::string ManyKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

struct Wallet {
    int _currency = 1;
    int _amount = 7;
    VANTOR_RECORD(Wallet, _currency, _amount)
};

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

double SecondsToParse(const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_TRUE(ParseJson(text, error).has_value()) << error;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST(JsonText, NestingIsBoundedAndTheBoundItselfStillReads) {
    std::string error;
    EXPECT_TRUE(ParseJson(Nested(256), error).has_value()) << error;
    for (const int depth : {257, 5'000, 200'000}) {
        EXPECT_FALSE(ParseJson(Nested(depth), error).has_value()) << depth;
        EXPECT_EQ(error, "nested more than 256 levels deep") << depth;
    }
    // Objects count like lists, and the bound is the caller's to choose.
    EXPECT_FALSE(ParseJson(R"({"a":{"b":{"c":1}}})", error, {.maxBytes = 100, .maxDepth = 2}).has_value());
    EXPECT_EQ(error, "nested more than 2 levels deep");
}

TEST(JsonText, SizeIsBoundedAndSyntaxErrorsSayWhere) {
    std::string error;
    EXPECT_FALSE(ParseJson(std::string(101, ' ') + "1", error, {.maxBytes = 100, .maxDepth = 8}));
    EXPECT_EQ(error, "larger than the 100 bytes a JSON file may hold (102 bytes)");
    EXPECT_FALSE(ParseJson("{\n\"a\": }", error).has_value());
    EXPECT_EQ(error.rfind("not valid JSON: parse error at line 2", 0), 0u) << error;
}

TEST(JsonText, KeysKeepTheirOrderAndALaterDuplicateReplacesTheValueInPlace) {
    std::string error;
    const auto json = ParseJson(R"({"b":1,"a":{"x":[1,2,{"y":null}]},"b":3,"c":-2.5})", error);
    ASSERT_TRUE(json.has_value()) << error;
    EXPECT_EQ(engine::DumpCompact(*json), R"({"b":3,"a":{"x":[1,2,{"y":null}]},"c":-2.5})");
    // The same value the library's own parser gives, for the shapes it reads in reasonable time.
    const std::string sample =
        R"([{"u":18446744073709551615,"i":-9223372036854775808,"f":1e308,"s":"\u00e9"}])";
    EXPECT_EQ(*ParseJson(sample, error), OrderedJson::parse(sample));
}

TEST(JsonText, AnObjectOfAHundredThousandKeysReadsInLinearTime) {
    // Compared with a tenth of it in the same run: linear is about ten times, a walk over the keys for
    // each insertion a hundred.
    const double small = SecondsToParse(ManyKeys(10'000));
    const double large = SecondsToParse(ManyKeys(100'000));
    EXPECT_LT(large, 30 * small + 0.05) << "10,000 keys: " << small << " s, 100,000 keys: " << large << " s";
}

TEST(JsonText, ASaveBeyondTheBoundsIsSetAsideAndReadsAsDefaults) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The deep one is 400 KB with its first field 200,000 levels down, as a hostile file was found.
    const Case cases[] = {
        {"deep", "{\"_currency\":" + Nested(200'000) + ",\"_amount\":3}"},
        {"large", "{\"_amount\":3,\"pad\":\"" + std::string(17u * 1024u * 1024u, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        engine::LogCapture capture;
        const auto file = temp / "Economy" / "Coins.json";
        Write(file, c.text);
        const Wallet wallet = engine::SaveFile::LoadRecord<Wallet>(file);
        EXPECT_EQ(wallet._amount, 7) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.name;
        EXPECT_EQ(std::filesystem::file_size(temp / "Economy" / "Coins.json.corrupt"), c.text.size())
            << c.name;
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_NE(capture.Lines()[0].text.find(c.name == std::string("deep") ? "nested more than 256"
                                                                             : "larger than the 16 MiB"),
                  std::string::npos)
            << capture.Lines()[0].text;
    }
}

TEST(JsonText, ADesignerFileBeyondTheBoundsIsAConfigErrorNamingTheFile) {
    TempFolder temp(false);
    engine::Assets::SetRoot(temp.Path());
    Write(temp / "Deep.json", "{\"type\":\"Anything\",\"field\":" + Nested(100'000) + "}");
    Write(temp / "Large.json",
          "{\"type\":\"Anything\",\"pad\":\"" + std::string(17u * 1024u * 1024u, 'x') + "\"}");
    const auto errorOf = [](const char* path) -> std::string {
        try {
            engine::Assets::LoadAny(path);
        } catch (const engine::ConfigError& error) {
            return error.what();
        }
        return "(no error)";
    };
    EXPECT_EQ(errorOf("Deep"), "Deep.json: nested more than 256 levels deep");
    EXPECT_EQ(errorOf("Large").rfind("Large.json: larger than the 16 MiB a JSON file may hold", 0), 0u)
        << errorOf("Large");
    engine::Assets::SetRoot({});
}
