# Shared by the scripts beside it. Set-up and build chatter goes to standard error.

set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

install_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# build PRESET [TARGET]
build() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$root/build/$1" --target "${2:-all}"
} >&2
