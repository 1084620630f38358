#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# A no-op when everything is already there.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
    libpcre2-dev
    libavformat-dev libavcodec-dev libavfilter-dev libavutil-dev
    ffmpeg
    fonts-dejavu-core
    openssl
    dbus qt6-wayland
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
