#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in their own build folder and runs each of them,
# side by side, for the given number of seconds (default 60).
#
#   fuzz/run.sh [seconds] [target ...]
#
# Targets: expression, markup, graph_command, loader, content, settings (all
# when none is named; at most three run side by side). Each
# runs in libFuzzer's fork mode and goes on after a crash, a hang (10 s) or a
# leak, so that one run collects every faulty input it meets. Seeds
# come from fuzz/corpus/<target>/ (refreshed from the tests' texts; the
# loader's seed worksheets are written by make_loader_corpus); inputs
# found on the way are kept in <build>/work/<target>/, and inputs that crash,
# hang or leak in <build>/artifacts/<target>/. Environment: FUZZ_BUILD (build
# folder, default build-fuzz).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build="${FUZZ_BUILD:-$repo/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(expression markup graph_command loader content settings)

missing=()
for p in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

python3 "$repo/fuzz/extract_corpus.py"
CC=clang CXX=clang++ cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None >/dev/null
ninja -C "$build" $(printf 'fuzz_%s ' "${targets[@]}")
if [[ " ${targets[*]} " =~ " "(loader|content|settings)" " ]]; then
    ninja -C "$build" make_loader_corpus
    XDG_CONFIG_HOME="$build/seed-home" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$build/make_loader_corpus" "$repo/fuzz/corpus/loader" "$repo/fuzz/corpus/content" "$repo/fuzz/corpus/settings"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$repo/fuzz/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
pids=()
running=0
for t in "${targets[@]}"; do
    # Three at a time: the machine is shared.
    if [ "$running" -ge 3 ]; then
        wait "${pids[0]}"
        pids=("${pids[@]:1}")
        running=$((running - 1))
    fi
    mkdir -p "$build/work/$t" "$build/artifacts/$t"
    # Worksheet files and their contents are larger than the texts of the other targets.
    max_len=4096
    [ "$t" = loader ] || [ "$t" = content ] && max_len=65536
    # The readers of files catch a failed allocation, as the program does when
    # memory runs out; under the sanitizer a huge allocation must fail the same
    # way (return null, so that Qt throws) instead of stopping the process.
    asan="$ASAN_OPTIONS"
    case "$t" in loader | content | settings) asan="$asan:allocator_may_return_null=1" ;; esac
    (
        ASAN_OPTIONS="$asan" "$build/fuzz_$t" "$build/work/$t" "$repo/fuzz/corpus/$t" \
            -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
            -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
            -artifact_prefix="$build/artifacts/$t/" -print_final_stats=1 \
            >"$build/fuzz-$t.log" 2>&1 || true
    ) &
    pids+=($!)
    running=$((running + 1))
done
for p in "${pids[@]}"; do wait "$p"; done

status=0
for t in "${targets[@]}"; do
    runs=$(grep -oE '^#[0-9]+' "$build/fuzz-$t.log" | tail -1 | tr -d '#')
    corpus=$(grep -oE 'corp: [0-9]+' "$build/fuzz-$t.log" | tail -1 | cut -d' ' -f2)
    found=$(find "$build/artifacts/$t" -type f | wc -l)
    echo "$t: $runs executions, corpus $corpus inputs, $found crashing/hanging/leaking inputs"
    [ "$found" -gt 0 ] && status=1
done
exit $status
