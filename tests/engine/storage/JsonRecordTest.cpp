/*
 * Checks how types declared with VANTOR_RECORD become JSON text and come back. A flat record and a
 * wider one, with an enum, a list, an optional, a nested record and a private field, pass through
 * ToJsonText and ParseRecord. The written text is compared character for character, so renaming or
 * reordering a field in a macro list breaks these tests. The reading tests hold a LogCapture to
 * show that a bad field costs that field alone, while text that is not a complete JSON object
 * yields no record.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

struct LevelProgress {
    int _levelIndex = 0;
    int _highestLevelIndex = 0;
    int _shownLevelIndex = 1;
    // The names given here become the JSON keys, underscores included, and their order is the
    // order of the output.
    VANTOR_RECORD(LevelProgress, _levelIndex, _highestLevelIndex, _shownLevelIndex)
};

enum class Currency { Coins = 0, Gems = 1, Stars = 2 };

class Wallet {
public:
    Currency currency = Currency::Coins;
    long long amount = 0;
    float multiplier = 1;
    std::string owner;
    bool vip = false;
    std::vector<int> history;
    std::optional<std::string> note;
    LevelProgress progress;

    int Secret() const { return secret; }
    void SetSecret(int value) { secret = value; }

private:
    int secret = 5;
    // The macro sits inside the class, so the private secret is written and read like the public
    // fields.
    VANTOR_RECORD(Wallet, currency, amount, multiplier, owner, vip, history, note, progress, secret)
};

} // namespace

TEST(JsonRecord, WritesCompactInDeclaredOrder) {
    EXPECT_EQ(engine::ToJsonText(LevelProgress{}),
              R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})");

    Wallet wallet;
    wallet.currency = Currency::Stars;
    // Too large for a 32-bit int, so a narrowing anywhere on the way would change the digits.
    wallet.amount = 9000000000LL;
    // Widened to double, 0.1f is 0.10000000149..., so the expected 0.1 needs the short float form,
    // which must still parse back to the same float.
    wallet.multiplier = 0.1f;
    wallet.owner = "Ada";
    wallet.history = {3, -1};
    wallet.progress._levelIndex = 7;
    wallet.SetSecret(11);
    const std::string text = engine::ToJsonText(wallet);
    EXPECT_EQ(text, R"({"currency":2,"amount":9000000000,"multiplier":0.1,"owner":"Ada","vip":false,)"
                    R"("history":[3,-1],"note":null,"progress":{"_levelIndex":7,"_highestLevelIndex":0,)"
                    R"("_shownLevelIndex":1},"secret":11})");

    auto back = engine::ParseRecord<Wallet>(text, "test");
    ASSERT_TRUE(back.has_value());
    // Comparing the text a second time covers the whole record without needing an operator== on
    // Wallet.
    EXPECT_EQ(engine::ToJsonText(*back), text);
    EXPECT_EQ(back->multiplier, 0.1f);
    EXPECT_EQ(back->Secret(), 11);
}

TEST(JsonRecord, ReadingIsLenient) {
    struct Case {
        const char* json;
        int level, highest, shown;
        int warnings;
        const char* warningNames;
    };
    // Fields start from the defaults 0, 0, 1. An unknown key is skipped without a warning, 3.0
    // counts as the integer 3 but 2.5 does not, and 3000000000 is refused because int ends at
    // 2147483647, while the lowest int is still taken.
    const Case cases[] = {
        {R"({"_levelIndex":4})", 4, 0, 1, 0, ""},
        {R"({"_shownLevelIndex":9,"extra":[1,2],"_levelIndex":2})", 2, 0, 9, 0, ""},
        {R"({})", 0, 0, 1, 0, ""},
        {R"({"_levelIndex":3.0,"_highestLevelIndex":2.5})", 3, 0, 1, 1, "_highestLevelIndex"},
        {R"({"_levelIndex":"4","_shownLevelIndex":null})", 0, 0, 1, 2, "_levelIndex"},
        {R"({"_levelIndex":true,"_highestLevelIndex":3000000000})", 0, 0, 1, 2, "_highestLevelIndex"},
        {R"({"_levelIndex":-2147483648,"_shownLevelIndex":{"a":1}})", -2147483648, 0, 1, 1,
         "_shownLevelIndex"},
    };
    for (const Case& c : cases) {
        // A capture per row keeps the warnings of earlier rows out of the count.
        engine::LogCapture capture;
        auto record = engine::ParseRecord<LevelProgress>(c.json, "Levels.json");
        ASSERT_TRUE(record.has_value()) << c.json;
        EXPECT_EQ(record->_levelIndex, c.level) << c.json;
        EXPECT_EQ(record->_highestLevelIndex, c.highest) << c.json;
        EXPECT_EQ(record->_shownLevelIndex, c.shown) << c.json;
        EXPECT_EQ(capture.Count("keeping the default"), c.warnings) << c.json;
        if (c.warnings > 0) {
            EXPECT_TRUE(
                capture.Contains(engine::LogLevel::Warning, std::string("Levels.json: ") + c.warningNames))
                << c.json;
        }
    }
    for (const char* bad : {"", "{\"_levelIndex\":4", "[1,2]", "42", "null"})
        EXPECT_FALSE(engine::ParseRecord<LevelProgress>(bad, "x").has_value()) << bad;
}

TEST(JsonRecord, IllTypedFieldsDeepInsideKeepTheirDefaultsAlone) {
    engine::LogCapture capture;
    auto wallet = engine::ParseRecord<Wallet>(
        R"({"currency":1,"history":[1,"x"],"note":"hi",)"
        R"("progress":{"_levelIndex":"bad","_shownLevelIndex":6},"multiplier":1e300,"vip":1})",
        "Wallet.json");
    ASSERT_TRUE(wallet.has_value());
    EXPECT_EQ(wallet->currency, Currency::Gems);
    // One bad element drops the list as a whole: the valid 1 before "x" is not kept.
    EXPECT_TRUE(wallet->history.empty());
    EXPECT_EQ(wallet->note, "hi");
    EXPECT_EQ(wallet->progress._levelIndex, 0);
    EXPECT_EQ(wallet->progress._shownLevelIndex, 6);
    // 1e300 is a valid double but far beyond float's range of about 3.4e38, so the default 1
    // stays.
    EXPECT_EQ(wallet->multiplier, 1.0f);
    EXPECT_FALSE(wallet->vip);
    EXPECT_TRUE(capture.Contains("Wallet.json: history: expected a list"));
    EXPECT_TRUE(capture.Contains("Wallet.json: progress._levelIndex: expected an integer"));
    EXPECT_TRUE(capture.Contains("Wallet.json: multiplier"));
    EXPECT_TRUE(capture.Contains("Wallet.json: vip: expected a boolean"));
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenNotThrown) {
    Wallet wallet;
    // The bytes 0xff and 0xfe occur in no valid UTF-8 text. What they are replaced by is left open
    // here; the output must merely parse again.
    wallet.owner = "bad\xff\xfe";
    std::string text;
    EXPECT_NO_THROW(text = engine::ToJsonText(wallet));
    EXPECT_TRUE(engine::ParseRecord<Wallet>(text, "x").has_value());
}
