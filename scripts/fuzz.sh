#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz and runs each one in turn for SECONDS (default 600), or only the targets named after it:
#   scripts/fuzz.sh [SECONDS] [fuzz_name...]
# What a target learns is kept in build-fuzz/tests/fuzz/work/; a crash or hang is written to
# build-fuzz/tests/fuzz/findings/ and belongs, once fixed, in tests/fuzz/corpus/<target>/ as a
# regression seed. The summary gives per target its runs, the inputs in its work corpus after the run
# and the findings of that run, one tab-separated line each.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh needs Debian's clang (apt-get install clang)." >&2
    exit 2
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DLUMETTA_FUZZ=ON -DLUMETTA_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null

targets=()
if [ $# -eq 0 ]; then
    cmake --build build-fuzz -j"$(nproc)" --target fuzzers
    targets=(build-fuzz/tests/fuzz/bin/fuzz_*)
else
    cmake --build build-fuzz -j"$(nproc)" --target "$@"
    for name in "$@"; do targets+=("build-fuzz/tests/fuzz/bin/$name"); done
fi

findings=build-fuzz/tests/fuzz/findings
mkdir -p "$findings"
status=0
summary=()
for target in "${targets[@]}"; do
    name=$(basename "$target")
    work=build-fuzz/tests/fuzz/work/$name
    mkdir -p "$work"
    log=build-fuzz/tests/fuzz/$name.log
    echo "== $name: $seconds s"
    # Findings are counted by the files this run adds, so that older ones already fixed do not count.
    marker=$(mktemp)
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
        result=clean
    else
        result="FINDING (see $log)"
        status=1
    fi
    found=$(find "$findings" -maxdepth 1 -name "$name-*" -newer "$marker" | wc -l)
    rm -f "$marker"
    if [ "$result" != clean ] && [ "$found" -eq 0 ]; then found=1; fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    corpus=$(find "$work" -maxdepth 1 -type f | wc -l)
    summary+=("$name	${runs:-?} runs	$corpus inputs	$found findings	$seconds s	$result")
done
printf '%s\n' "${summary[@]}"
exit $status
