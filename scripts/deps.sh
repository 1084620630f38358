#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# A no-op when everything is already there.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
    # lupdate and lrelease, their CMake functions, and Qt's own translations of its dialogs
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libpcre2-dev
    libavformat-dev libavcodec-dev libavfilter-dev libswscale-dev libavutil-dev
    ffmpeg
    fonts-dejavu-core
    # Chinese and Japanese captions in the windows and in the screenshots of the tests
    fonts-wqy-zenhei
    openssl
    dbus qt6-wayland
    # the accessibility checks as a screen reader sees them: a virtual display and the AT-SPI bus
    xvfb xauth at-spi2-core
    procps
    slurm-wlm munge jq
    librsvg2-bin
    # the Debian package and the checks of the installed files
    dpkg-dev file desktop-file-utils appstream lintian man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
