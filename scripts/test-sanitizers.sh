#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-asan and runs every test there; a
# sanitizer report ends its test program, so the test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install.sh
build_dir=${PLETHIC_SANITIZE_BUILD_DIR:-build-asan}
generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
# The build keeps -fwrapv (the exact arithmetic wraps by design), and with it
# the undefined-behaviour sanitizer does not see signed overflow at all.
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLETHIC_SANITIZE=ON
fi
cmake --build "$build_dir" --parallel "${PLETHIC_BUILD_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
# Leaks are not looked for (Qt keeps some objects until the process ends); an
# allocation too big to make fails as it does without the sanitizer, which
# the tests of damaged files count on.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:allocator_may_return_null=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Left out: the KaTeX checks test what LaTeX renders, and their test programs
# run here case by case already; the window-state test has Qt write megabyte
# values into the settings file a few bytes at a time, and as the sanitizer's
# realloc copies the block on every growth, it runs for over twenty minutes.
ctest --test-dir "$build_dir" --output-on-failure --parallel "${PLETHIC_TEST_JOBS:-$(nproc)}" \
    --exclude-regex '^katex_|^SettingsRun\.WindowStatesQtWouldChokeOnAreNotRestored$' "$@"
