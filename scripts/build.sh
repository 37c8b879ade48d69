#!/usr/bin/env bash
# Configures and builds into ./build: the targets named as arguments (the
# program alone: plethic-algebra2), or, with none, the program and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${PLETHIC_BUILD_DIR:-build}
generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# PLETHIC_WARNINGS_AS_ERRORS=ON (as CI sets it) makes every warning fail the build.
if [ -n "${PLETHIC_WARNINGS_AS_ERRORS:-}" ]; then
    cmake -S . -B "$build_dir" -DPLETHIC_WARNINGS_AS_ERRORS="$PLETHIC_WARNINGS_AS_ERRORS" >/dev/null
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "${PLETHIC_BUILD_JOBS:-$(nproc)}" "${targets[@]}"
