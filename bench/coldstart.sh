#!/usr/bin/env bash
# Cold start of the game to its first drawn level frame, beside the plain engine's start (no scenes).
#   bench/coldstart.sh [BUILD_DIR]     (default build/release)
# Each run of the game gets a fresh data folder, so it starts as a first launch does. The first frame runs
# the launch scene, which asks for the level scene; the level is first drawn on the second frame, so the
# game runs with --frames 2 (FRAMES=N overrides). Uses hyperfine when it is installed, else a plain loop of
# 20 runs; prints the medians and their ratio.
set -euo pipefail
build=${1:-build/release}
game="$build/app/vantor"
plain="$build/bench/PlainEngineStart"
[ -x "$game" ] && [ -x "$plain" ] || { echo "build $build with -DVANTOR_BENCH=ON first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gamecmd="rm -rf $work/data && $game --headless --frames ${FRAMES:-2} --release --data-dir $work/data >/dev/null 2>&1"
plaincmd="$plain >/dev/null 2>&1"

median_ms() { # command: median wall time of 20 runs in milliseconds
    local times=()
    for _ in $(seq 20); do
        local s e
        s=$(date +%s%N)
        bash -c "$1"
        e=$(date +%s%N)
        times+=($(( (e - s) / 1000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs 20 --export-json "$work/h.json" "$plaincmd" >/dev/null
    hyperfine --warmup 3 --runs 20 --export-json "$work/g.json" "$gamecmd" >/dev/null
    plain_ms=$(python3 -c "import json;print('%.1f'%(json.load(open('$work/h.json'))['results'][0]['median']*1000))")
    game_ms=$(python3 -c "import json;print('%.1f'%(json.load(open('$work/g.json'))['results'][0]['median']*1000))")
else
    plain_ms=$(median_ms "$plaincmd")
    game_ms=$(median_ms "$gamecmd")
fi
echo "plain engine start:            $plain_ms ms"
echo "game, --frames ${FRAMES:-2}:            $game_ms ms"
awk -v g="$game_ms" -v p="$plain_ms" 'BEGIN {printf "ratio:                         %.2f\n", g / p}'
