#include "game/framework/csv/CSVReader.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

using Zanto::CSVReader;
using Row = CSVReader::Row;

TEST(CSVReaderTest, QuotedCommasStayInTheFieldAndATrailingBreakMakesNoRow) {
    const auto rows = CSVReader::Read("a,b\n1,\"x,y\"\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{{"a", "1"}, {"b", "x,y"}}));
}

TEST(CSVReaderTest, LineBreaksOfEveryKindSplitOnce) {
    // CR LF, LF CR, LF and CR each end one line; a doubled break leaves an empty line between.
    const auto rows = CSVReader::Read("h\r\n1\n\r2\n3\r4\n\n5");
    ASSERT_EQ(rows.size(), 6u);
    const char* expected[] = {"1", "2", "3", "4", "", "5"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].at("h"), expected[i]) << i;
}

TEST(CSVReaderTest, EmptyLinesInsideTheFileStayRows) {
    const auto rows = CSVReader::Read("a,b\n\n1,2\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{{"a", ""}}));
    EXPECT_EQ(rows[1], (Row{{"a", "1"}, {"b", "2"}}));
}

TEST(CSVReaderTest, ValuesLoseOuterQuotesAndBackslashesAndFollowTheHeader) {
    // Inner quotes stay; backslashes go; fields past the header are dropped; short lines fill what
    // they have; a repeated column keeps the later value; the header keeps its quotes.
    const auto rows = CSVReader::Read("\"q\",k,k\n\"\"say \"\"hi\"\"\",first,second,extra\nC:\\dir\\x\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{{"\"q\"", "say \"\"hi"}, {"k", "second"}}));
    EXPECT_EQ(rows[1], (Row{{"\"q\"", "C:dirx"}}));
}

TEST(CSVReaderTest, TextsWithoutDataRowsGiveNothing) {
    for (const char* text : {"", "a,b", "a,b\n", "a,b\r\n"})
        EXPECT_TRUE(CSVReader::Read(text).empty()) << text;
}

TEST(CSVReaderTest, AnUnbalancedQuoteJoinsTheCommasBeforeIt) {
    const auto rows = CSVReader::Read("a,b,c\nx,\"y,z\n");
    ASSERT_EQ(rows.size(), 1u);
    // Only the last comma has an even number (none) of quotes after it.
    EXPECT_EQ(rows[0], (Row{{"a", "x,\"y"}, {"b", "z"}}));
}

TEST(CSVReaderTest, LongLinesAndManyRowsAreRead) {
    std::string text = "id,text\n";
    const std::string longField(20000, 'x');
    text += "1,\"" + longField + "\"\n";
    for (int i = 0; i < 500; ++i)
        text += std::to_string(i) + ",v" + std::to_string(i) + "\n";
    const auto rows = CSVReader::Read(text);
    ASSERT_EQ(rows.size(), 501u);
    EXPECT_EQ(rows[0].at("text"), longField);
    EXPECT_EQ(rows[500].at("text"), "v499");
}

TEST(CSVReaderTest, FieldSplitCutsExactlyWhereTheSplitPatternMatches) {
    // The reader cuts fields by hand (the regex engine overflows its stack on long lines); on short lines
    // it must agree with the pattern itself.
    const std::regex pattern(CSVReader::SPLIT_RE);
    for (const char* line : {"", ",", "a,b", "a,,b,", "\"a,b\",c", "a,\"b,c", "\"\"\",x,\"", "x,\"y\"\"z\",w",
                             "\"a\"b\",c,\"d\"", ",\",\",\",\","}) {
        std::vector<std::string> expected;
        const std::string text = line;
        std::size_t from = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            const auto at = static_cast<std::size_t>(it->position(0));
            expected.push_back(text.substr(from, at - from));
            from = at + static_cast<std::size_t>(it->length(0));
        }
        expected.push_back(text.substr(from));
        EXPECT_EQ(CSVReader::SplitFields(line), expected) << line;
    }
}

TEST(CSVReaderTest, AVeryLongLineDoesNotExhaustTheStack) {
    const std::string field(300000, 'x');
    const auto rows = CSVReader::Read("id,text\n1,\"" + field + ",\"\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("text"), field + ",");
}
