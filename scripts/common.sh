# Shared by scripts/run and scripts/test: the Debian packages the project needs
# and the one configured build in build/.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
BUILD_PACKAGES=(cmake g++ ninja-build qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation2)
# A virtual X server, input events, window properties and dumps for the
# headless runs.
X_PACKAGES=(xvfb xdotool x11-apps x11-utils)
# Checking the desktop entry, the metadata and the Debian package.
PACKAGING_PACKAGES=(desktop-file-utils appstream lintian dpkg-dev file)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_all() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD" --parallel "$(nproc)"
}
