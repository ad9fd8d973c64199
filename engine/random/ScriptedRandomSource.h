#pragma once
// engine::ScriptedRandomSource: a RandomSource for tests that hands out given values in order, whatever
// kind of call asks. Integer calls truncate the value. A value outside the asked range is clamped into it
// and logged as a warning, so a wrongly scripted test shows in its log; once the script is used up every
// call logs a warning and returns the low end of its range.

#include "engine/random/RandomSource.h"

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

namespace engine {

class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> values);
    explicit ScriptedRandomSource(std::vector<double> values);

    void Push(double value) { m_values.push_back(value); }
    std::size_t Remaining() const { return m_values.size(); }
    int Calls() const { return m_calls; }

    int Range(int min, int maxExclusive) override;
    float Range(float min, float maxInclusive) override;
    float Value() override;

private:
    bool Pop(double& value);

    std::deque<double> m_values;
    int m_calls = 0;
};

} // namespace engine
