# Shared by scripts/run and scripts/test: the Debian packages the project needs
# and the one configured build in build/.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
BUILD_PACKAGES=(cmake g++ ninja-build qt6-base-dev libx11-dev libxtst-dev libgtest-dev libbenchmark-dev)
# A virtual X server, input events, window properties and dumps for the
# headless runs.
X_PACKAGES=(xvfb xdotool x11-apps x11-utils)
# Checking the desktop entry, the metadata and the Debian package.
PACKAGING_PACKAGES=(desktop-file-utils appstream lintian dpkg-dev file)
# clang with libFuzzer and the sanitizer runtimes, and clang-format for the
# format check.
FUZZ_PACKAGES=(clang libclang-rt-14-dev clang-format)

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

# The fuzz targets, built with clang into build-fuzz.
build_fuzz() {
    cmake -S "$ROOT" -B "$ROOT/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQUORVEL_FUZZ=ON -DQUORVEL_BUILD_BENCH=OFF -DFUZZ_SECONDS="${FUZZ_SECONDS:-60}" >/dev/null
    cmake --build "$ROOT/build-fuzz" --parallel "$(nproc)" --target fuzz_rotate_bitmap fuzz_rotate_image
}

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize (the CMake preset "sanitize").
build_sanitized() {
    cmake --preset sanitize -S "$ROOT" -DQUORVEL_BUILD_BENCH=OFF >/dev/null
    cmake --build "$ROOT/build-sanitize" --parallel "$(nproc)"
}
