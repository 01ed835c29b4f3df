#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Varnel Palette.
# Idempotent: does nothing (and prints nothing) when every package is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins qt6-translations-l10n libxcb1-dev libxcb-keysyms1-dev libxcb-xinerama0-dev
  libpugixml-dev libzip-dev liblcms2-dev icc-profiles-free nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xserver-xephyr xauth xdotool x11-apps x11-xserver-utils imagemagick fonts-nanum fonts-dejavu-core dbus-daemon
  desktop-file-utils appstream dpkg-dev file
  shared-mime-info xdg-utils libglib2.0-bin xclip
  xdg-desktop-portal xdg-desktop-portal-gtk
  sway swaybg xdg-desktop-portal-wlr pipewire grim slurp wtype wayvnc qt6-wayland wl-clipboard jq
  dconf-gsettings-backend dconf-service at-spi2-core python3-gi gir1.2-atspi-2.0
  python3 libxml2-utils man-db clang-format
  sassc node-less python3-tinycss2
  at-spi2-core gir1.2-atspi-2.0 python3-gi
)
if [[ "${VARNEL_FUZZ_DEPS:-0}" == 1 ]]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
