#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine, asking apt only when something
# is missing.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-charts-dev libgl-dev
    libjpeg-dev
    libgtest-dev libgmock-dev
    libbenchmark-dev
    fonts-liberation
    librsvg2-bin dpkg-dev appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
