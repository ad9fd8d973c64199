/*
 * Replays a fixed list of numbers front to back, one per draw whatever its kind, fitting each to
 * the range asked for and logging a warning when it lies outside or the list has run out.
 */
#include "engine/random/ScriptedRandomSource.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {

ScriptedRandomSource::ScriptedRandomSource(std::initializer_list<double> values) : m_values(values) {}

ScriptedRandomSource::ScriptedRandomSource(std::vector<double> values)
    : m_values(values.begin(), values.end()) {}

bool ScriptedRandomSource::Pop(double& value) {
    // Counted before the empty check, so the number in the warning includes the failing call.
    ++m_calls;
    if (m_values.empty()) {
        Log::Warning(fmt::format("ScriptedRandomSource: script used up at call {}", m_calls));
        return false;
    }
    value = m_values.front();
    m_values.pop_front();
    return true;
}

int ScriptedRandomSource::Range(int min, int maxExclusive) {
    double value = 0;
    // Pop comes first, so even an empty range uses up a scripted value.
    if (!Pop(value) || maxExclusive <= min) return min;
    const double top = static_cast<double>(maxExclusive) - 1;
    // Drops the fraction towards zero before the check: for Range(0, 3), 2.9 gives 2 and -0.5
    // passes as 0 without a warning.
    const double truncated = std::trunc(value);
    // Negated so that NaN, which fails both comparisons, is caught here and never reaches the
    // plain int cast below.
    if (!(truncated >= min && truncated <= top)) {
        Log::Warning(fmt::format("ScriptedRandomSource: value {} outside [{}, {}), clamped", value, min,
                                 maxExclusive));
        return std::isnan(truncated) ? min : static_cast<int>(std::clamp(truncated, double(min), top));
    }
    return static_cast<int>(truncated);
}

float ScriptedRandomSource::Range(float min, float maxInclusive) {
    double value = 0;
    if (!Pop(value)) return min;
    const double lo = std::min(min, maxInclusive);
    const double hi = std::max(min, maxInclusive);
    if (!(value >= lo && value <= hi)) {
        Log::Warning(fmt::format("ScriptedRandomSource: value {} outside [{}, {}], clamped", value, lo, hi));
        // With reversed bounds such as (5, 2), NaN gives 2, while a used-up script gives 5.
        return static_cast<float>(std::isnan(value) ? lo : std::clamp(value, lo, hi));
    }
    return static_cast<float>(value);
}

float ScriptedRandomSource::Value() {
    return Range(0.0f, 1.0f);
}

} // namespace engine
