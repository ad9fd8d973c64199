#pragma once
// CI runs every benchmark once and briefly, with VANTOR_BENCH_SMOKE=1 in the environment, so that a
// benchmark that no longer runs fails the build; the figures of such a run mean nothing. Benchmarks that
// fix their own repetitions, iterations or minimum time give both through Measured.

#include <cstdlib>
#include <string_view>

inline bool SmokeRun() {
    const char* v = std::getenv("VANTOR_BENCH_SMOKE");
    return v && *v && std::string_view(v) != "0";
}

// `full` in a measuring run, `smoke` in a smoke run.
template <class T> T Measured(T full, T smoke) {
    return SmokeRun() ? smoke : full;
}
