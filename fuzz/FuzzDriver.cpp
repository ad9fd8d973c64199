// A small deterministic mutation driver for the fuzz targets, built with the project's own compiler so
// CI needs nothing more. Each target defines LLVMFuzzerTestOneInput (and may define
// LLVMFuzzerInitialize), the same entry points libFuzzer calls, so a target can also be linked with
// libFuzzer where clang is at hand.
//
//   fuzz_levels [--seconds S] [--runs N] [--seed K] [--max-len BYTES] [--crash-dir DIR] SEEDS...
//
// SEEDS are files or folders (read recursively, in name order). Every seed runs once as it is; then
// inputs are made from them by stacked byte and token mutations (flips, inserts, deletions, copies,
// splices, numbers at the edges of their types, deep nesting) until the time or the number of runs is
// up. The same seed number makes the same inputs. A crash is a sanitiser report or a fatal signal; the
// input that caused it is written to DIR/crash-TARGET-SEED.bin first.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Bytes = std::string;

// SplitMix64: small, fast and the same on every machine.
class Prng {
public:
    explicit Prng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, n); n > 0.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

private:
    std::uint64_t m_state;
};

// Texts that reach the corners of JSON readers, replay lines and number conversions.
const char* const kTokens[] = {"{",
                               "}",
                               "[",
                               "]",
                               "\"",
                               ",",
                               ":",
                               "\\",
                               "\\u0000",
                               "\\ud800",
                               "null",
                               "true",
                               "false",
                               "-",
                               "0",
                               "-0",
                               "1",
                               "-1",
                               "2",
                               "100",
                               "101",
                               "2147483647",
                               "2147483648",
                               "-2147483648",
                               "-2147483649",
                               "4294967296",
                               "9223372036854775807",
                               "9223372036854775808",
                               "-9223372036854775809",
                               "18446744073709551616",
                               "1e308",
                               "1e309",
                               "-1e309",
                               "1e-400",
                               "3.4028235e38",
                               "3.5e38",
                               "0.5",
                               "1.0",
                               "NaN",
                               "Infinity",
                               "\"type\"",
                               "\"LevelDataSO\"",
                               "\"GameplaySettingSO\"",
                               "\"Board/Tiles/C0\"",
                               "\"../../etc/passwd\"",
                               "\"/abs\"",
                               "\"\"",
                               "\xff",
                               "\xc3\x28",
                               "\n",
                               "\r\n",
                               "\t",
                               " ",
                               "#",
                               "drag",
                               "tap",
                               "down",
                               "up",
                               "move",
                               "key",
                               "keydown",
                               "keyup",
                               "text",
                               "space",
                               "100000",
                               "100001",
                               "1000000000",
                               "1000000001"};

const char* const kNumbers[] = {
    "0",    "-1",     "1",    "2",   "-2147483648", "2147483647", "2147483648", "1e309",
    "-0.0", "0.0001", "1e30", "100", "101",         "3600",       "3601",       "9223372036854775807"};

void MutateOnce(Bytes& data, const std::vector<Bytes>& pool, Prng& rng, std::size_t maxLen) {
    const auto at = [&](std::size_t extra = 0) { return rng.Below(data.size() + extra); };
    switch (rng.Below(11)) {
    case 0: // flip a bit
        if (!data.empty()) {
            const std::size_t i = at();
            data[i] = static_cast<char>(data[i] ^ (1 << rng.Below(8)));
        }
        break;
    case 1: // set a byte
        if (!data.empty()) data[at()] = static_cast<char>(rng.Below(256));
        break;
    case 2: { // delete a run
        if (data.empty()) break;
        const std::size_t from = at();
        data.erase(from, 1 + rng.Below(std::min<std::size_t>(data.size() - from, 64)));
        break;
    }
    case 3: // insert random bytes
        data.insert(at(1), Bytes(1 + rng.Below(8), static_cast<char>(rng.Below(256))));
        break;
    case 4:
    case 5: // insert a token
        data.insert(at(1), kTokens[rng.Below(std::size(kTokens))]);
        break;
    case 6: { // copy a run elsewhere
        if (data.empty()) break;
        const std::size_t from = at();
        const Bytes run = data.substr(from, 1 + rng.Below(std::min<std::size_t>(data.size() - from, 256)));
        data.insert(at(1), run);
        break;
    }
    case 7: { // replace the digits at a spot with a number at an edge
        if (data.empty()) break;
        std::size_t from = at();
        while (from < data.size() && !std::isdigit(static_cast<unsigned char>(data[from])))
            ++from;
        std::size_t to = from;
        while (to < data.size() && (std::isdigit(static_cast<unsigned char>(data[to])) || data[to] == '.'))
            ++to;
        if (from < data.size()) data.replace(from, to - from, kNumbers[rng.Below(std::size(kNumbers))]);
        break;
    }
    case 8: { // splice with another input
        const Bytes& other = pool[rng.Below(pool.size())];
        if (other.empty()) break;
        const std::size_t cut = at(1);
        data = data.substr(0, cut) + other.substr(rng.Below(other.size()));
        break;
    }
    case 9: { // deep nesting, now and then far past any bound
        const std::size_t depth = rng.OneIn(8) ? 1000 + rng.Below(300'000) : 1 + rng.Below(300);
        const bool object = rng.OneIn(3);
        Bytes open, close;
        for (std::size_t i = 0; i < depth; ++i) {
            open += object ? "{\"a\":" : "[";
            close += object ? "}" : "]";
        }
        const std::size_t where = at(1);
        data.insert(where, open + "1" + close);
        break;
    }
    default: // repeat a line or a run many times
        if (data.empty()) break;
        {
            const std::size_t from = at();
            const Bytes run = data.substr(from, 1 + rng.Below(std::min<std::size_t>(data.size() - from, 64)));
            const std::size_t times = 2 + rng.Below(rng.OneIn(10) ? 20'000 : 16);
            Bytes repeated;
            for (std::size_t i = 0; i < times && repeated.size() < maxLen; ++i)
                repeated += run;
            data.insert(at(1), repeated);
        }
        break;
    }
    if (data.size() > maxLen) data.resize(maxLen);
}

// What the fatal paths write out; set before each input.
const Bytes* g_current = nullptr;
std::string g_crashPath;

void WriteCurrentInput() {
    if (g_current == nullptr || g_crashPath.empty()) return;
    const int fd = ::open(g_crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const char* p = g_current->data();
    std::size_t left = g_current->size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    const char note[] = "fuzz: the input that crashed was written to the crash file\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, note, sizeof note - 1);
}

extern "C" void OnFatalSignal(int signal) {
    WriteCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void ReadSeeds(const std::filesystem::path& path, std::vector<Bytes>& seeds) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            ReadSeeds(file, seeds);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fuzz: cannot read the seed %s\n", path.c_str());
        std::exit(2);
    }
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 10, runs = 1e18, seed = 1, maxLen = 1 << 20;
    std::filesystem::path crashDir = ".";
    std::vector<Bytes> pool;
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0;
        if ((arg == "--seconds" || arg == "--runs" || arg == "--seed" || arg == "--max-len") && hasValue &&
            Number(argv[i + 1], value)) {
            (arg == "--seconds" ? seconds : arg == "--runs" ? runs : arg == "--seed" ? seed : maxLen) = value;
            ++i;
        } else if (arg == "--crash-dir" && hasValue) {
            crashDir = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            ReadSeeds(arg, pool);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--seconds S] [--runs N] [--seed K] [--max-len BYTES] [--crash-dir DIR] "
                         "SEEDS...\n",
                         name.c_str());
            return 2;
        }
    }
    if (pool.empty()) pool.emplace_back();
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    g_crashPath =
        (crashDir / ("crash-" + name + "-" + std::to_string(static_cast<std::uint64_t>(seed)) + ".bin"))
            .string();
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCurrentInput);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, OnFatalSignal);

    const auto run = [&](const Bytes& input) {
        g_current = &input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        g_current = nullptr;
    };
    Prng rng(static_cast<std::uint64_t>(seed));
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::uint64_t count = 0;
    for (const Bytes& input : pool) {
        run(input);
        ++count;
    }
    const std::size_t seedCount = pool.size();
    const std::size_t length = static_cast<std::size_t>(maxLen);
    while (static_cast<double>(count) < runs && elapsed() < seconds) {
        Bytes input = pool[rng.Below(pool.size())];
        const std::size_t steps = 1 + rng.Below(4);
        for (std::size_t s = 0; s < steps; ++s)
            MutateOnce(input, pool, rng, length);
        run(input);
        ++count;
        // Some mutants become parents, so mutations compound; the seeds always stay.
        if (rng.OneIn(16)) {
            if (pool.size() < seedCount + 256)
                pool.push_back(std::move(input));
            else
                pool[seedCount + rng.Below(256)] = std::move(input);
        }
    }
    std::printf("%s: %llu inputs in %.1f s from %zu seeds (seed %llu), no crash\n", name.c_str(),
                static_cast<unsigned long long>(count), elapsed(), seedCount,
                static_cast<unsigned long long>(seed));
    return 0;
}
