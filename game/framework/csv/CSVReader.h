#pragma once
// Reads spreadsheet data in CSV form: the first line names the columns, every further line becomes one
// map from column name to value text.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zanto {

class CSVReader {
public:
    CSVReader() = delete;

    using Row = std::map<std::string, std::string>;

    // A comma outside double quotes: one followed, up to the end of the line, by an even number of them.
    static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    // CR LF, LF CR, LF or CR, tried in that order at each position.
    static constexpr const char* LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr char TRIM_CHARS[] = {'"'};

    // One row per line after the header, empty lines in between included. The empty line a trailing line
    // break leaves is not a row. Values lose their surrounding quotes and every backslash; a field beyond
    // the header's columns is dropped, a repeated column name keeps the later value.
    static std::vector<Row> Read(std::string_view file);

    // The fields of one line, cut exactly where SPLIT_RE matches, in linear time.
    static std::vector<std::string> SplitFields(std::string_view line);
};

} // namespace Zanto
