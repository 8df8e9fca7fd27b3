#!/usr/bin/env bash
# Times the program's whole road from the mixed document to a PNG of its page
# (read, paint at 2000 x 2000, PNG) beside rsvg-convert on the same file, each
# as a whole process, alternating runs so that both see the same machine load,
# and prints the mean wall times, their ratio and the load average.
#
#   bench/large/compare.sh [RUNS]        (default 5 runs each after a warm-up)
#
# BUILD_DIR names the Release build with the benchmarks (default build-release:
# scripts/build build-release -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON).
# This script installs nothing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
input="$build/bench/stellarc_bench_input"
render="$build/bench/stellarc_render_page"
runs="${1:-5}"

for tool in "$input" "$render"; do
    if [[ ! -x "$tool" ]]; then
        echo "no $(basename "$tool") in $build/bench; build it with:" >&2
        echo "  scripts/build build-release -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON" >&2
        exit 1
    fi
done
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert not found (Debian package librsvg2-bin, not installed by this script)" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$input" mixed "$tmp/mixed.svg"

# Wall time of one run of the command in nanoseconds.
elapsed_ns() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}
ours() { "$render" "$tmp/mixed.svg" "$tmp/ours.png" 2000 2000; }
# The PNG goes to standard output: this rsvg-convert refuses -o /dev/null.
theirs() { rsvg-convert -w 2000 -h 2000 "$tmp/mixed.svg" >"$tmp/rsvg.png"; }

ours >/dev/null
theirs
ours_total=0
rsvg_total=0
for ((i = 0; i < runs; i++)); do
    ours_total=$((ours_total + $(elapsed_ns ours)))
    rsvg_total=$((rsvg_total + $(elapsed_ns theirs)))
done
ours_ms=$((ours_total / runs / 1000000))
rsvg_ms=$((rsvg_total / runs / 1000000))
printf 'mixed document, %d runs each: ours %d ms, rsvg-convert %d ms, ratio %d.%03d\n' "$runs" "$ours_ms" \
    "$rsvg_ms" $((ours_ms / rsvg_ms)) $((ours_ms * 1000 / rsvg_ms % 1000))
printf 'load average:%s\n' "$(uptime | sed 's/.*load average://')"
