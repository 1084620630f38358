#!/usr/bin/env bash
# Builds the Debian package lumetta_<version>_<arch>.deb in build-package/ and checks it with lintian.
# Install it with `apt-get install ./build-package/lumetta_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
out=build-package

# Debian's own compiler and linker flags (hardening included), as every package of the archive gets them.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DLUMETTA_BUILD_TESTS=OFF -DLUMETTA_BUILD_BENCH=OFF -DLUMETTA_DEBIAN_PACKAGE=ON "${launcher[@]}"
cmake --build "$out" -j"$(nproc)"
rm -f "$out"/lumetta_*.deb
(cd "$out" && cpack -G DEB)

deb=$(ls "$out"/lumetta_*.deb)
echo "Built $deb"
lintian --fail-on error "$deb"
