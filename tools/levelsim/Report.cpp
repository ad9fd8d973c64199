/*
 * Turns the records of repeated runs into one row per level, and prints rows as a text table, JSON
 * or an SVG chart. Summarise does the statistics; the three writers just format its rows and can
 * be used in any order. Rates are kept as fractions from 0 to 1 in a row, and the table and chart
 * scale them for display.
 */
#include "Report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace levelsim {
namespace {

// The value below which `share` of the sorted values lie (nearest rank); 0 for none.
double Percentile(std::vector<double> values, double share) {
    // Works on its own copy, so sorting leaves the caller's list alone.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // For ten values, a share of 0.95 gives rank 10 and so index 9, the largest; 0.50 gives rank
    // 5, index 4. The clamps below keep a share of 0 on the first value and one above 1 on the
    // last.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle two: 3, 5, 8, 10 gives 6.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

LevelRow Summarise(int level, const std::vector<RunRecord>& runs) {
    LevelRow row;
    row.level = level;
    row.runs = static_cast<int>(runs.size());
    // Leaves before the rates are worked out, which would divide by zero.
    if (runs.empty()) return row;
    std::vector<double> moves, coins, settle;
    int won = 0, first = 0, revived = 0;
    for (const RunRecord& r : runs) {
        won += r.won;
        first += r.wonByFirstMove;
        // Counts runs that revived at all, so three revives in one run add 1.
        revived += r.revives > 0;
        row.stoppedRuns += r.stopped;
        moves.push_back(r.moves);
        coins.push_back(r.coins);
        // Settle times of all runs go into one pool, so a run with many swaps weighs more in the
        // percentiles than a short one.
        settle.insert(settle.end(), r.settleSeconds.begin(), r.settleSeconds.end());
    }
    // A double, so the divisions keep their fraction: 3 wins in 4 runs give 0.75, not 0.
    const double n = static_cast<double>(runs.size());
    row.winRate = won / n;
    row.firstMoveWinRate = first / n;
    row.reviveRate = revived / n;
    row.movesMedian = Median(moves);
    row.coinsMedian = Median(coins);
    row.settleP50 = Percentile(settle, 0.50);
    row.settleP95 = Percentile(settle, 0.95);
    // max_element on an empty list returns the end iterator, which must not be read; a level
    // without swaps reports 0.
    row.settleMax = settle.empty() ? 0.0 : *std::max_element(settle.begin(), settle.end());
    return row;
}

// The field widths below are matched to this heading, so a column changed in one has to change in
// the other.
std::string Table(const std::vector<LevelRow>& rows) {
    std::string out = "level  runs   win  first  revive  moves  settle p50   p95    max  coins  stopped\n";
    for (const LevelRow& r : rows)
        out += fmt::format("{:5}  {:4}  {:3.0f}%  {:4.0f}%  {:5.0f}%  {:5.1f}  {:9.1f}s {:5.1f}s {:5.1f}s  {:5.0f}  {:7}\n",
                           r.level, r.runs, 100 * r.winRate, 100 * r.firstMoveWinRate, 100 * r.reviveRate,
                           r.movesMedian, r.settleP50, r.settleP95, r.settleMax, r.coinsMedian, r.stoppedRuns);
    return out;
}

std::string Json(const std::vector<LevelRow>& rows) {
    // The ordered type writes keys in the order they are listed below; the plain json type would
    // sort them by name.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // Keeps three decimals: 0.66667 becomes 0.667.
    auto rounded = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    for (const LevelRow& r : rows)
        levels.push_back({{"level", r.level},
                          {"runs", r.runs},
                          {"win_rate", rounded(r.winRate)},
                          {"first_move_win_rate", rounded(r.firstMoveWinRate)},
                          {"moves_median", rounded(r.movesMedian)},
                          {"settle_p50_s", rounded(r.settleP50)},
                          {"settle_p95_s", rounded(r.settleP95)},
                          {"settle_max_s", rounded(r.settleMax)},
                          {"coins_median", rounded(r.coinsMedian)},
                          {"revive_rate", rounded(r.reviveRate)},
                          {"stopped_runs", r.stoppedRuns}});
    return nlohmann::ordered_json{{"levels", levels}}.dump(2) + "\n";
}

std::string Svg(const std::vector<LevelRow>& rows) {
    const int width = 760, height = 360, left = 60, right = 60, top = 40, bottom = 50;
    const int plotW = width - left - right, plotH = height - top - bottom;
    // Starting at 1 keeps the scale above zero, since the line's heights are divided by it.
    double maxMoves = 1;
    for (const LevelRow& r : rows)
        maxMoves = std::max(maxMoves, r.movesMedian);
    // Rounds the axis up to a multiple of 5: a highest median of 12 gives 15.
    maxMoves = std::ceil(maxMoves / 5.0) * 5.0;
    // The plot is 640 wide, so 20 levels get 32 each.
    const double slot = rows.empty() ? plotW : static_cast<double>(plotW) / static_cast<double>(rows.size());
    std::string s = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif" font-size="12">)"
        "\n<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n"
        "<text x=\"{2}\" y=\"22\" font-size=\"15\" fill=\"#222\">Win rate (bars, left axis) and median moves (line, right axis) per level</text>\n",
        width, height, left);
    for (int p = 0; p <= 100; p += 25) {
        // SVG y grows downward, so 100% lies at the top (40), 0% at the bottom (310) and 25% at
        // 242.5. The right-hand labels share these lines: on a scale of 20, the 25% line reads 5.
        const double y = top + plotH * (1.0 - p / 100.0);
        s += fmt::format("<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#ddd\"/>"
                         "<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\" fill=\"#2a6fb0\">{}%</text>"
                         "<text x=\"{}\" y=\"{:.1f}\" fill=\"#c0504d\">{:.0f}</text>\n",
                         left, y, left + plotW, y, left - 6, y + 4, p, left + plotW + 6, y + 4, maxMoves * p / 100.0);
    }
    std::string line;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& r = rows[i];
        const double x = left + slot * static_cast<double>(i);
        // A win rate of 0.5 gives a bar 135 high, drawn from y 175 down to the base at 310. It
        // fills the middle 70% of its slot.
        const double barH = plotH * r.winRate;
        s += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#2a6fb0\" opacity=\"0.8\"/>"
                         "<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\" fill=\"#222\">{}</text>\n",
                         x + slot * 0.15, top + plotH - barH, slot * 0.7, barH, x + slot / 2, top + plotH + 16, r.level);
        // Points are gathered while the bars are written and drawn after the loop, because later
        // SVG elements paint over earlier ones and the line has to stay visible.
        line += fmt::format("{}{:.1f},{:.1f}", line.empty() ? "" : " ", x + slot / 2,
                            top + plotH * (1.0 - r.movesMedian / maxMoves));
    }
    s += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#c0504d\" stroke-width=\"2.5\"/>\n", line);
    s += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\" fill=\"#222\">level</text>\n", left + plotW / 2,
                     height - 12);
    s += "</svg>\n";
    return s;
}

} // namespace levelsim
