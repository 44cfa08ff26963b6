#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quick when nothing is missing.
# --sanitizers adds what `make sanitize` and `make fuzz` build with (clang, its sanitizer and libFuzzer
# runtimes, the symbolizer for readable reports).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins
  libpugixml-dev libglib2.0-dev libdeflate-dev
  fonts-liberation fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils qpdf libreoffice-writer-nogui libxml2-utils chromium
  cups cups-client cups-filters libcups2-dev
  xvfb xauth openbox x11-utils
)
if [ "${1:-}" = --sanitizers ]; then
  packages+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
