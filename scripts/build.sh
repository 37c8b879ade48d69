#!/usr/bin/env bash
# Configures and builds the program and its tests into ./build.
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
cmake --build "$build_dir" --parallel "${PLETHIC_BUILD_JOBS:-$(nproc)}"
