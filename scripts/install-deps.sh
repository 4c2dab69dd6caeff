#!/usr/bin/env bash
# Installs every Debian 12 package the program and its tests need. Safe to run again:
# packages that are already present are left alone and apt is not even asked.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6openglwidgets6
  libqt6sql6-sqlite qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n  # Qt's own texts (standard buttons, file dialog) in each language
  libqt6svg6 qt6-qpa-plugins
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg
  libvlc-dev libvlc5 libvlccore9 vlc-plugin-base libvlc-bin
  vlc-plugin-video-output  # libVLC's own X11 output: the playback benchmark's baseline
  libsqlite3-dev  # the SQLite library under Qt's driver, for its progress and busy handlers
  libsodium-dev zlib1g-dev libxcb1-dev libgl-dev libgl1-mesa-dri
  xvfb xauth dbus openssl locales sqlite3 curl time python3
  clang  # scripts/fuzz.sh: libFuzzer comes with it
  clang-format  # the test suite's format_check
)

# One question to dpkg for all of them: each call reads its whole database, and
# one call per package made a second start wait seconds for nothing. A package
# counts only when it is wholly installed for this machine's architecture (or for
# all): one that was removed, is selected for removal, half-installed or unpacked
# only, or that dpkg has never heard of, is missing.
native=$(dpkg --print-architecture)
declare -A installed=()
while IFS='|' read -r name arch status; do
  if [[ ($arch == "$native" || $arch == all) && ($status == "install ok installed" || $status == "hold ok installed") ]]
  then
    installed[$name]=1
  fi
done < <(dpkg-query -W -f='${Package}|${Architecture}|${Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for p in "${packages[@]}"; do
  [[ -n ${installed[$p]:-} ]] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
