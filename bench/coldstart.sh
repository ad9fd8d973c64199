#!/usr/bin/env bash
# Cold start of the game to its first drawn frame, on both ways in, beside the plain engine's start (no
# scenes):
#   returning player: the data folder an earlier session past the first level left; the game opens on Home;
#   first-time player: an empty data folder; the player goes straight on to level 1.
#   bench/coldstart.sh [BUILD_DIR]     (default build/release)
# Each run gets a fresh copy of its data folder, made before the run and not timed. The frame on which each
# path's scene is first drawn is learnt first, from the line that scene's start prints; the timed runs then
# stop on that frame (headless, the last frame of a counted run is drawn: its draw list built, as the plain
# engine's one frame is). A timed run is the whole process, its quit and saves included. Uses hyperfine when
# it is installed, else a plain loop of 20 rounds of the three; prints the medians and their ratios.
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

# Each run's data folder, made afresh from its template before the run.
setup() { # template
    echo "rm -rf $work/data && cp -r $1 $work/data"
}

# The first frame count whose run prints `marker` (the line of that scene's start).
learn_frames() { # template marker
    for n in $(seq 1 20); do
        bash -c "$(setup "$1")"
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

game_cmd() { # frames
    echo "$game --headless --release --frames $1 --data-dir $work/data"
}

# Medians of 20 rounds in milliseconds; each round runs the three in turn, so a machine that speeds up or
# slows down during the measurement moves all three alike.
interleaved_medians() { # plain-command home-setup home-command level-setup level-command
    local plain=() home=() level=()
    time_ms() { # setup command
        bash -c "$1"
        local s e
        s=$(date +%s%N)
        $2 >/dev/null 2>&1
        e=$(date +%s%N)
        echo $(((e - s) / 1000))
    }
    time_ms true "$1" >/dev/null && time_ms "$2" "$3" >/dev/null && time_ms "$4" "$5" >/dev/null
    for _ in $(seq 20); do
        plain+=("$(time_ms true "$1")")
        home+=("$(time_ms "$2" "$3")")
        level+=("$(time_ms "$4" "$5")")
    done
    median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'; }
    echo "$(median "${plain[@]}") $(median "${home[@]}") $(median "${level[@]}")"
}

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs 20 --export-json "$work/h.json" -N "$plain" \
        --prepare "$(setup "$work/returning")" "$(game_cmd "$home_frames")" \
        --prepare "$(setup "$work/first")" "$(game_cmd "$level_frames")" >/dev/null
    read -r plain_ms home_ms level_ms < <(python3 -c "import json;print(*('%.1f'%(r['median']*1000) for r in json.load(open('$work/h.json'))['results']))")
else
    read -r plain_ms home_ms level_ms < <(interleaved_medians "$plain" "$(setup "$work/returning")" \
        "$(game_cmd "$home_frames")" "$(setup "$work/first")" "$(game_cmd "$level_frames")")
fi
echo "plain engine start:                            $plain_ms ms"
awk -v g="$home_ms" -v p="$plain_ms" -v n="$home_frames" \
    'BEGIN {printf "returning player, Home (frame %d):           %s ms  ratio %.2f\n", n, g, g / p}'
awk -v g="$level_ms" -v p="$plain_ms" -v n="$level_frames" \
    'BEGIN {printf "first-time player, level 1 (frame %d):       %s ms  ratio %.2f\n", n, g, g / p}'
