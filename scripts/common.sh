# Shared by scripts/run and scripts/test: the Debian packages the project needs
# and the one configured build in build/.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
# ERFA for the positions of date, Qt SVG for the printed kit.
BUILD_PACKAGES=(cmake g++ ninja-build qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n liberfa-dev libnova-dev libx11-dev libxtst-dev zlib1g-dev libfontconfig-dev libgtest-dev libbenchmark-dev)
# A virtual X server, a window manager, input events, window properties and
# dumps for the headless runs; the accessibility bus and its Python client
# for the screen reader's test; CJK fonts for the Japanese and Chinese windows.
X_PACKAGES=(xvfb openbox xdotool x11-apps x11-utils dbus-daemon at-spi2-core python3-pyatspi fonts-noto-cjk)
# Checking the desktop entry, the metadata and the Debian package,
# and the printed kit's PDF and SVG (poppler's tools, xmllint).
PACKAGING_PACKAGES=(desktop-file-utils appstream lintian dpkg-dev file poppler-utils libxml2-utils)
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

# The builds are the presets of CMakePresets.json.
# Configures and builds preset $1; further arguments go to the configure.
build_preset() {
    local preset=$1
    shift
    (cd "$ROOT" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset" --parallel "$(nproc)")
}

build_all() {
    build_preset release
}

# The fuzz targets, built with clang into build-fuzz.
build_fuzz() {
    build_preset fuzz -DFUZZ_SECONDS="${FUZZ_SECONDS:-60}"
}

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize.
build_sanitized() {
    build_preset sanitize
}
