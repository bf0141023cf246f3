#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when run as root
# and something is missing), then configures a CMake build folder.
#   scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail

packages=(build-essential cmake pkg-config libgsf-1-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxml2-utils default-jdk-headless nlohmann-json3-dev
          clang libclang-rt-14-dev time)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages (run as root to install them): ${missing[*]}" >&2
    exit 1
  fi
fi

build_dir=${1:?usage: setup.sh BUILD_DIR [cmake options]}
shift
cmake -S "$(dirname "$0")/.." -B "$build_dir" "$@" >/dev/null
