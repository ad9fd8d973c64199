#include "game/framework/csv/CSVReader.h"

#include <algorithm>
#include <regex>

namespace Zanto {
namespace {

const std::regex& LineSplit() {
    static const std::regex re(CSVReader::LINE_SPLIT_RE);
    return re;
}

// Splits at every match, keeping empty pieces (also a trailing one).
std::vector<std::string> Split(std::string_view text, const std::regex& re) {
    std::vector<std::string> pieces;
    auto from = text.begin();
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), re), end; it != end; ++it) {
        const auto& match = *it;
        if (match.length(0) == 0) continue; // neither pattern matches empty; never cut on one
        const auto at = text.begin() + match.position(0);
        pieces.emplace_back(from, at);
        from = at + match.length(0);
    }
    pieces.emplace_back(from, text.end());
    return pieces;
}

bool IsTrimChar(char c) {
    return std::find(std::begin(CSVReader::TRIM_CHARS), std::end(CSVReader::TRIM_CHARS), c) !=
           std::end(CSVReader::TRIM_CHARS);
}

std::string CleanValue(const std::string& field) {
    std::size_t begin = 0, end = field.size();
    while (begin < end && IsTrimChar(field[begin]))
        ++begin;
    while (end > begin && IsTrimChar(field[end - 1]))
        --end;
    std::string value;
    value.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
        if (field[i] != '\\') value += field[i];
    return value;
}

} // namespace

// Done by hand in one pass from the right, because the regex engine recurses once per character and
// overflows the stack on a long line of downloaded data.
std::vector<std::string> CSVReader::SplitFields(std::string_view line) {
    std::vector<std::size_t> cuts;
    std::size_t quotesAfter = 0;
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"')
            ++quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0)
            cuts.push_back(i);
    }
    std::vector<std::string> fields;
    fields.reserve(cuts.size() + 1);
    std::size_t from = 0;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        fields.emplace_back(line.substr(from, *it - from));
        from = *it + 1;
    }
    fields.emplace_back(line.substr(from));
    return fields;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view file) {
    std::vector<std::string> lines = Split(file, LineSplit());
    // A file that ends with a line break would otherwise give one empty row too many.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::vector<Row> rows;
    if (lines.size() <= 1) return rows;

    const std::vector<std::string> header = SplitFields(lines.front());
    rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitFields(lines[i]);
        Row row;
        const std::size_t n = std::min(header.size(), fields.size());
        for (std::size_t j = 0; j < n; ++j)
            row[header[j]] = CleanValue(fields[j]);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Zanto
