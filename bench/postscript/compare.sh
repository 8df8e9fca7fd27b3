#!/usr/bin/env bash
# Times the PostScript benchmark cases postscript/page/0 (the 10,000-element
# page of 2000 x 2000, all opaque: written as vectors) and postscript/page/1
# (the same page with translucent rectangles: written as one raster of the
# page) side by side with `rsvg-convert -f ps` on the same SVG, in
# alternating rounds so that both see the same load. Prints the medians,
# their ratio (held to 0.2), what Ghostscript says of our files, the number
# of images in each and the load average.
#
#   bench/postscript/compare.sh [ROUNDS]      (default 3; the translucent
#                                             page, slow in rsvg, runs once)
#
# BUILD_DIR names the Release build with the benchmarks (default
# build-release: scripts/build build-release -DCMAKE_BUILD_TYPE=Release
# -DSTELLARC_BENCH=ON). rsvg-convert (librsvg2-bin) and gs (ghostscript) come
# from scripts/packages.txt; this script installs nothing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
bench="$build/bench/stellarc_bench"
input="$build/bench/stellarc_bench_input"
rounds="${1:-3}"

for tool in "$bench" "$input"; do
    if [[ ! -x "$tool" ]]; then
        echo "no $(basename "$tool") in $build/bench; build it with:" >&2
        echo "  scripts/build build-release -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON" >&2
        exit 1
    fi
done
for program in rsvg-convert gs; do
    if ! command -v "$program" >/dev/null; then
        echo "$program not found (scripts/packages.txt lists its package)" >&2
        exit 1
    fi
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$input" postscript opaque "$tmp/opaque.svg"
"$input" postscript translucent "$tmp/translucent.svg"

# One measurement of our case ARG in milliseconds; our file is left in $tmp.
ours_ms() {
    rm -f "$tmp/ours.json"
    # The benchmark program may fail as it exits; the results are written by then.
    STELLARC_PS_BENCH_OUT="$tmp" "$bench" --benchmark_filter="^postscript/page/$1(/min_time:1.000)?(/real_time)?\$" \
        --benchmark_out="$tmp/ours.json" --benchmark_out_format=json >/dev/null 2>&1 || [[ -s "$tmp/ours.json" ]]
    python3 "$here/../benchmark_ms.py" "$tmp/ours.json" 1
}

# One run of rsvg-convert -f ps on the SVG, in milliseconds.
rsvg_ms() {
    local start end
    start=$(date +%s%N)
    rsvg-convert -f ps "$1" >"$tmp/rsvg.ps"
    end=$(date +%s%N)
    python3 -c "print('%.1f' % (($end - $start) / 1e6))"
}

median() {
    python3 -c 'import statistics, sys; print("%.1f" % statistics.median(float(v) for v in sys.argv[1:]))' "$@"
}

measure() {
    local name="$1" arg="$2" svg="$3" count="$4" r
    local ours=() theirs=()
    for ((r = 1; r <= count; r++)); do
        ours+=("$(ours_ms "$arg")")
        theirs+=("$(rsvg_ms "$svg")")
        echo "$name round $r: ours ${ours[-1]} ms, rsvg-convert ${theirs[-1]} ms" >&2
    done
    local o t
    o="$(median "${ours[@]}")"
    t="$(median "${theirs[@]}")"
    printf '%-22s %12s %18s %8s\n' "$name" "$o" "$t" "$(python3 -c "print('%.3f' % ($o / $t))")"
}

# Ghostscript's verdict on our file and the images in it.
check() {
    local file="$tmp/$1.ps" log="$tmp/$1.gs"
    if gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile="$tmp/$1.png" "$file" >"$log" 2>&1 &&
        ! grep -q 'Error:' "$log"; then
        echo "$1.ps: gs renders it; $(grep -c ' image' "$file" || true) image(s), $(stat -c %s "$file") bytes"
    else
        echo "$1.ps: gs FAILED: $(head -n 3 "$log")"
    fi
}

printf '%-22s %12s %18s %8s\n' case "ours (ms)" "rsvg-convert (ms)" ratio
measure postscript/page/0 0 "$tmp/opaque.svg" "$rounds"
check opaque
measure postscript/page/1 1 "$tmp/translucent.svg" 1
check translucent
echo "load: $(uptime)"
