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
fix=0
if [ "${1:-}" = "--fix" ]; then
    fix=1
fi
status=0
while IFS= read -r -d '' file; do
    if ! "$formatter" --dry-run -Werror "$file" >/dev/null 2>&1; then
        if [ $fix -eq 1 ]; then
            "$formatter" -i "$file"
        else
            echo "not formatted: $file" >&2
            status=1
        fi
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ $status -ne 0 ]; then
    echo "Format them with: scripts/check-format.sh --fix" >&2
fi
exit $status
