#!/usr/bin/env bash
# Installs what building and testing the program needs on Debian 12.
# Does nothing when everything is present; runs apt-get update only when
# something has to be installed.
set -euo pipefail

packages=(
    g++ cmake ninja-build make pkg-config
    qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
    zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-urw-base35 fonts-dejavu-core fontconfig
    xvfb xauth ccache qtkeychain-qt5-dev poppler-utils openssl clang-format
)

# The LaTeX check of the tests renders with KaTeX under node; Debian's node is
# installed only when there is none.
if ! command -v node >/dev/null 2>&1; then
    packages+=(nodejs npm)
elif ! command -v npm >/dev/null 2>&1; then
    packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# KaTeX, at the version pinned by tools/katex/package-lock.json.
repo=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -d "$repo/tools/katex/node_modules/katex" ]; then
    echo "Installing KaTeX into tools/katex"
    npm ci --no-audit --no-fund --prefix "$repo/tools/katex"
fi
