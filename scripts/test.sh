#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${PLETHIC_BUILD_DIR:-build}" --output-on-failure --parallel "${PLETHIC_TEST_JOBS:-$(nproc)}" "$@"
