#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing:
#   install-deps.sh        building the suite and running its tests (`make run`, `make test`)
#   install-deps.sh fuzz   that, and clang with its libFuzzer runtime (`make fuzz`)
#   install-deps.sh bench  that, and Google Benchmark and Xvfb (the benchmarks of bench/)
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  googletest libgtest-dev libgmock-dev
  libsdl2-dev libfreetype-dev libpng-dev zlib1g-dev xfonts-shinonome
)
case "${1:-}" in
  "") ;;
  # libclang-rt-dev is the runtime of Debian's default clang, whatever its version.
  fuzz) packages+=(clang libclang-rt-dev) ;;
  bench) packages+=(libbenchmark-dev xvfb xauth) ;;
  *) echo "usage: $0 [fuzz|bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
