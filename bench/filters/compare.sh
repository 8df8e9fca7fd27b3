#!/usr/bin/env bash
# Times filter benchmark cases side by side with rsvg-convert on their SVG
# twins (bench/filters/<case>.svg) and prints ours, rsvg's and the ratio.
#
#   bench/filters/compare.sh [CASE...]      (default: every <case>.svg here)
#
# BUILD_DIR names the Release build with the benchmarks (default build-rel:
# scripts/build build-rel -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON).
# rsvg-convert is timed with hyperfine when it is installed, else with the
# shell's `time` over the same runs. This script installs nothing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build-rel}"
bench="$build/bench/stellarc_bench"
warmup=1
runs=5

if [[ ! -x "$bench" ]]; then
    echo "no benchmark executable at $bench; build it with:" >&2
    echo "  scripts/build build-rel -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON" >&2
    exit 1
fi
have_rsvg=1
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert not found (Debian package librsvg2-bin, not installed by this script): ours only" >&2
    have_rsvg=0
fi
have_hyperfine=1
if ! command -v hyperfine >/dev/null; then
    echo "hyperfine not found (Debian package hyperfine, not installed by this script): timing $runs runs after $warmup warm-up with the shell's time" >&2
    have_hyperfine=0
fi

if [[ $# -gt 0 ]]; then
    cases=("$@")
else
    cases=()
    for svg in "$here"/*.svg; do
        cases+=("$(basename "$svg" .svg)")
    done
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Mean wall time of our case in milliseconds.
ours_ms() {
    "$bench" --benchmark_filter="^filters/$1(/real_time)?\$" --benchmark_format=json \
        --benchmark_out="$tmp/ours.json" --benchmark_out_format=json >/dev/null
    python3 "$here/../benchmark_ms.py" "$tmp/ours.json"
}

# Mean wall time of rsvg-convert on the twin in milliseconds. The PNG goes to
# standard output: this rsvg-convert refuses -o /dev/null.
rsvg_ms() {
    local svg="$1"
    if [[ $have_hyperfine -eq 1 ]]; then
        # hyperfine discards the command's output itself.
        hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$tmp/rsvg.json" \
            "rsvg-convert '$svg'" >/dev/null
        python3 -c 'import json,sys; print("%.3f" % (json.load(open(sys.argv[1]))["results"][0]["mean"] * 1e3))' \
            "$tmp/rsvg.json"
        return
    fi
    local i total=0 t
    for ((i = 0; i < warmup; i++)); do rsvg-convert "$svg" >/dev/null; done
    TIMEFORMAT=%3R
    for ((i = 0; i < runs; i++)); do
        t=$({ time rsvg-convert "$svg" >/dev/null; } 2>&1)
        total=$(python3 -c "print($total + $t)")
    done
    python3 -c "print('%.3f' % ($total * 1000 / $runs))"
}

printf '%-20s %12s %12s %8s\n' case "ours (ms)" "rsvg (ms)" ratio
for c in "${cases[@]}"; do
    svg="$here/$c.svg"
    ours="$(ours_ms "$c")"
    if [[ $have_rsvg -eq 1 && -f "$svg" ]]; then
        rsvg="$(rsvg_ms "$svg")"
        ratio="$(python3 -c "print('%.3f' % ($ours / $rsvg))")"
    else
        rsvg="-"
        ratio="-"
    fi
    printf '%-20s %12s %12s %8s\n' "$c" "$ours" "$rsvg" "$ratio"
done
