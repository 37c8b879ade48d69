#!/usr/bin/env bash
# Checks that every C++ file the repository tracks is formatted by the
# project's .clang-format; names each file that is not and exits 1. With
# --fix it formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${PLETHIC_CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null 2>&1; then
    echo "check-format: $formatter not found (scripts/install.sh installs it)" >&2
    exit 2
fi
files() { git ls-files -z -- '*.cpp' '*.h'; }
if [ "${1:-}" = "--fix" ]; then
    files | xargs -0 -P "$(nproc)" -n 40 "$formatter" -i
    exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
files | xargs -0 -P "$(nproc)" -n 40 "$formatter" --dry-run -Werror 2>"$report" >/dev/null || status=1
if [ $status -ne 0 ]; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
    echo "Format them with: scripts/check-format.sh --fix" >&2
fi
exit $status
