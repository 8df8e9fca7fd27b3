#!/usr/bin/env bash
# Times the GIF benchmark case gif/frames (100 frames of 800 x 600 rendered,
# mapped and encoded) side by side with gifsicle merging the same frames,
# written as single-frame GIFs, into one animation:
#   gifsicle -O2 --delay 4 --loopcount=forever f*.gif > out.gif
# The two run in alternating rounds, so that both see the same load; the
# script prints the medians, their ratio (held to 0.75) and the load.
#
#   bench/gif/compare.sh [ROUNDS]      (default 3)
#
# BUILD_DIR names the Release build with the benchmarks (default build-rel:
# scripts/build build-rel -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON).
# gifsicle is the Debian package of that name (scripts/packages.txt); this
# script installs nothing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build-rel}"
bench="$build/bench/stellarc_bench"
rounds="${1:-3}"
gifsicle_runs=2

if [[ ! -x "$bench" ]]; then
    echo "no benchmark executable at $bench; build it with:" >&2
    echo "  scripts/build build-rel -DCMAKE_BUILD_TYPE=Release -DSTELLARC_BENCH=ON" >&2
    exit 1
fi
if ! command -v gifsicle >/dev/null; then
    echo "gifsicle not found (Debian package gifsicle)" >&2
    exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# One measurement of our case in milliseconds (the case also leaves the
# frames as GIFs in $tmp/frames the first time).
ours_ms() {
    rm -f "$tmp/ours.json"
    # The benchmark program may fail as it exits; the results are written by then.
    STELLARC_GIF_FRAMES="$tmp/frames" "$bench" --benchmark_filter='^gif/frames(/real_time)?$' \
        --benchmark_min_time=2 --benchmark_out="$tmp/ours.json" --benchmark_out_format=json >/dev/null 2>&1 ||
        [[ -s "$tmp/ours.json" ]]
    python3 "$here/../benchmark_ms.py" "$tmp/ours.json" 1
}

# The mean of gifsicle's runs in milliseconds.
gifsicle_ms() {
    python3 - "$tmp/frames" "$tmp/merged.gif" "$gifsicle_runs" <<'PY'
import glob, subprocess, sys, time
frames = sorted(glob.glob(sys.argv[1] + "/f*.gif"))
if len(frames) != 100:
    sys.exit("expected 100 frames, found %d" % len(frames))
times = []
for _ in range(int(sys.argv[3])):
    with open(sys.argv[2], "wb") as out:
        start = time.perf_counter()
        subprocess.run(["gifsicle", "-O2", "--delay", "4", "--loopcount=forever", *frames], stdout=out, check=True)
        times.append(time.perf_counter() - start)
print("%.1f" % (sum(times) * 1e3 / len(times)))
PY
}

median() {
    python3 -c 'import statistics, sys; print("%.1f" % statistics.median(float(v) for v in sys.argv[1:]))' "$@"
}

ours=()
theirs=()
for ((r = 1; r <= rounds; r++)); do
    ours+=("$(ours_ms)")
    theirs+=("$(gifsicle_ms)")
    echo "round $r: ours ${ours[-1]} ms, gifsicle ${theirs[-1]} ms" >&2
done
o="$(median "${ours[@]}")"
g="$(median "${theirs[@]}")"
printf '%-12s %12s %14s %8s\n' case "ours (ms)" "gifsicle (ms)" ratio
printf '%-12s %12s %14s %8s\n' gif/frames "$o" "$g" "$(python3 -c "print('%.3f' % ($o / $g))")"
echo "gifsicle output: $(identify -format '%n frames %Wx%H\n' "$tmp/merged.gif" 2>/dev/null | head -n 1)"
echo "load: $(uptime)"
