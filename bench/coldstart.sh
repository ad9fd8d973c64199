#!/usr/bin/env bash
# Cold start of the game to its first drawn frame, on both ways in, beside the plain engine's start (no
# scenes):
#   returning player: the data folder an earlier session past the first level left; the game opens on Home;
#   first-time player: an empty data folder; the player goes straight on to level 1.
#   bench/coldstart.sh [BUILD_DIR]     (default build/release)
# Each run gets a fresh copy of its data folder, made before the run and not timed. The frame on which each
# path's scene is first drawn is learnt first, from the line that scene's start prints; the timed runs then
# stop on that frame (headless, the last frame of a counted run is drawn: its draw list built, as the plain
# engine's one frame is). A timed run is the whole process, its quit and saves included. Prints the median
# times of 30 rounds (COLDSTART_ROUNDS) and each path's median ratio to the plain engine.
set -euo pipefail
build=${1:-build/release}
game="$build/app/vantor"
plain="$build/bench/PlainEngineStart"
[ -x "$game" ] && [ -x "$plain" ] || { echo "build $build with -DVANTOR_BENCH=ON first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The returning player's folder: what a session on a save past the first level leaves behind.
mkdir -p "$work/returning/Levels"
echo '{"_levelIndex":3,"_highestLevelIndex":3,"_shownLevelIndex":4}' >"$work/returning/Levels/VantorLevels.json"
"$game" --headless --release --frames 120 --data-dir "$work/returning" >/dev/null 2>&1
mkdir -p "$work/first"

# Each run's data folder, made afresh from its template and written to disk before the run, so the run does
# not wait for the copy's own writes.
setup() { # template
    rm -rf "$work/data" && cp -r "$1" "$work/data" && sync
}

# The first frame count whose run prints `marker` (the line of that scene's start).
learn_frames() { # template marker
    for n in $(seq 1 20); do
        setup "$1"
        "$game" --headless --debug --frames "$n" --data-dir "$work/data" >"$work/learn.log" 2>&1 || true
        if grep -q "$2" "$work/learn.log"; then
            echo "$n"
            return
        fi
    done
    echo "the scene marked by '$2' was not reached in 20 frames" >&2
    exit 1
}
home_frames=$(learn_frames "$work/returning" "Changed PelkoState to HomeMain")
level_frames=$(learn_frames "$work/first" "Start Level: 1")

# Microseconds the command takes (the shell's own clock: no process is started to read it).
time_us() { # command...
    local s e
    s=${EPOCHREALTIME/./}
    "$@" >/dev/null 2>&1
    e=${EPOCHREALTIME/./}
    echo $((e - s))
}
game_run() { # template frames
    setup "$1"
    time_us "$game" --headless --release --frames "$2" --data-dir "$work/data"
}

# Each round runs the three in turn, so a machine that speeds up or slows down moves all three alike; a
# path's ratio is the median of its rounds' ratios to the plain engine of the same round.
rounds=${COLDSTART_ROUNDS:-30}
plain_us=() home_us=() level_us=()
sync
time_us "$plain" >/dev/null && game_run "$work/returning" "$home_frames" >/dev/null &&
    game_run "$work/first" "$level_frames" >/dev/null
for _ in $(seq "$rounds"); do
    sync
    plain_us+=("$(time_us "$plain")")
    home_us+=("$(game_run "$work/returning" "$home_frames")")
    level_us+=("$(game_run "$work/first" "$level_frames")")
done
python3 - "$home_frames" "$level_frames" "${plain_us[*]}" "${home_us[*]}" "${level_us[*]}" <<'PY'
import statistics, sys
home_frames, level_frames = sys.argv[1], sys.argv[2]
plain, home, level = ([int(v) for v in arg.split()] for arg in sys.argv[3:6])
ms = lambda runs: statistics.median(runs) / 1000
ratio = lambda runs: statistics.median(g / p for g, p in zip(runs, plain))
print(f"plain engine start:                          {ms(plain):5.1f} ms")
print(f"returning player, Home (frame {home_frames}):          {ms(home):5.1f} ms  ratio {ratio(home):.2f}")
print(f"first-time player, level 1 (frame {level_frames}):      {ms(level):5.1f} ms  ratio {ratio(level):.2f}")
PY
