#!/usr/bin/env bash
# The game runs from wherever it is installed: build a copy of the sources, install it into a fresh prefix,
# remove the copy and its build, then play the installed game headless from another folder. Also checks
# that a missing assets folder stops the start with one line and status 3.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
tar -C "$src" --exclude=./build --exclude=./out --exclude=./.git -cf - . | tar -C "$work/src" -xf -
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BENCH=OFF >/dev/null
cmake --build "$work/build" -j "${VANTOR_JOBS:-$(nproc)}" --target vantor >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
rm -rf "$work/src" "$work/build"

test -x "$work/prefix/bin/vantor" || { echo "install: no bin/vantor"; exit 1; }
test -d "$work/prefix/share/vantor/assets" || { echo "install: no share/vantor/assets"; exit 1; }

mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u VANTOR_ASSETS timeout 120 "$work/prefix/bin/vantor" --headless --frames 300 --data-dir "$work/data" \
    --screenshot "$work/installed.png" 2>"$work/run.log" || { cat "$work/run.log"; echo "install: the installed game failed"; exit 1; }
test -s "$work/installed.png" || { cat "$work/run.log"; echo "install: no screenshot"; exit 1; }

status=0
VANTOR_ASSETS="$work/nowhere" "$work/prefix/bin/vantor" --headless --frames 5 --data-dir "$work/data" \
    2>"$work/missing.log" || status=$?
if [ "$status" -ne 3 ] || [ "$(wc -l <"$work/missing.log")" -ne 1 ] || ! grep -q "$work/nowhere" "$work/missing.log"; then
    cat "$work/missing.log"
    echo "install: a missing assets folder should stop the start with one line naming it and status 3 (got $status)"
    exit 1
fi
echo "install: the installed game ran from another folder with its sources gone"
