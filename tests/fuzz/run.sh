#!/usr/bin/env bash
# Fuzzes the parsers of outside input with libFuzzer, AddressSanitizer and UBSan.
#
#   tests/fuzz/run.sh [SECONDS [TARGET...]]   fuzzes each target for SECONDS, ten minutes by default
#   tests/fuzz/run.sh merge [TARGET...]       shrinks tests/fuzz/corpus/TARGET to the inputs that add coverage,
#                                             taking in what the sessions found
#
# Without a TARGET it works on all of them; tests/fuzz/CMakeLists.txt lists them. A session starts from the checked-in
# corpus/TARGET/ and puts what it finds new in build-fuzz/corpus/TARGET/; an input that finds a fault is left in
# build-fuzz/ as crash-..., leak-... or timeout-..., and build-fuzz/TARGET.log tells the rest. The words of
# tests/fuzz/TARGET.dict, where a target has them, are given to the fuzzer to put into its inputs. The targets run one
# after the other; FUZZ_JOBS=N runs that many at once.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
install_packages program tests fuzzing

mode=fuzz
seconds=600
if [ "${1:-}" = merge ]; then
    mode=merge
    shift
elif [ $# -gt 0 ]; then
    seconds=$1
    shift
fi

export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-16/bin/llvm-symbolizer}
cmake --preset fuzz >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(ctest --preset fuzz -N | sed -n 's/^ *Test *#[0-9]*: fuzz\.//p')
fi
cmake --build --preset fuzz --target "${targets[@]/%/_fuzzer}"
limits=(-max_len=20000 -timeout=10 -rss_limit_mb=4096)

fuzz() {
    local target=$1 status=0 words=()
    [ -f "tests/fuzz/$target.dict" ] && words=("-dict=../tests/fuzz/$target.dict")
    mkdir -p "build-fuzz/corpus/$target"
    (cd build-fuzz && "bin/${target}_fuzzer" "${limits[@]}" "${words[@]}" -max_total_time="$seconds" \
        -print_final_stats=1 "corpus/$target" "../tests/fuzz/corpus/$target") >"build-fuzz/$target.log" 2>&1 ||
        status=$?
    echo "$target: $(awk '/^stat::number_of_executed_units/ { print $2 }' "build-fuzz/$target.log") runs," \
        "exit $status; see build-fuzz/$target.log"
    return $status
}

merge() {
    local target=$1 merged="build-fuzz/merged/$1"
    rm -rf "$merged"
    mkdir -p "$merged" "build-fuzz/corpus/$target"
    "build-fuzz/bin/${target}_fuzzer" "${limits[@]}" -merge=1 "$merged" \
        "tests/fuzz/corpus/$target" "build-fuzz/corpus/$target" >"build-fuzz/$target.merge.log" 2>&1
    rm -rf "tests/fuzz/corpus/$target"
    mv "$merged" "tests/fuzz/corpus/$target"
    echo "$target: $(find "tests/fuzz/corpus/$target" -type f | wc -l) inputs"
}

if [ $mode = merge ]; then
    for target in "${targets[@]}"; do
        merge "$target"
    done
    exit 0
fi

failed=0
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-1}" ]; do
        wait -n || failed=1
    done
    fuzz "$target" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do
    wait -n || failed=1
done
exit $failed
