#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it: lintian finds
# no error or warning, it holds the program with its menu entry, icons and
# metadata, and it depends on the Qt libraries (its font is built in).
# Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The user's install manifest, which uninstall reads, must come out as it was.
manifest_before=$(cat "$build/install_manifest.txt" 2>/dev/null || echo none)
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
if [ "$(cat "$build/install_manifest.txt" 2>/dev/null || echo none)" != "$manifest_before" ]; then
    echo "building the package changed $build/install_manifest.txt, which uninstall reads"
    exit 1
fi
deb=$(ls "$out"/quorvel_*.deb)
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
    echo "$report"
    exit 1
fi
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/quorvel800x600 usr/share/applications/org.quorvel.quorvel800x600.desktop \
            usr/share/metainfo/org.quorvel.quorvel800x600.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/org.quorvel.quorvel800x600.png \
            usr/share/man/man1/quorvel800x600.1.gz usr/share/doc/quorvel/copyright; do
    grep -q "\./$path\$" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -q "$package" <<<"$depends" || { echo "the package does not depend on $package: $depends"; exit 1; }
done
echo "$(basename "$deb"): lintian clean; Depends: $depends"
