#!/usr/bin/env bash
# Installs what building, running and testing tarvex needs on Debian 12. Quick when all is present.
set -euo pipefail
cd "$(dirname "$0")/.."

PKGS=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-svg-dev qt6-positioning-dev qt6-webengine-dev qt6-webchannel-dev
  qt6-declarative-dev
  qtkeychain-qt6-dev libqt6sql6-sqlite libgl-dev libxkbcommon-dev qt6-translations-l10n
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-font-awesome xvfb xauth
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# npm fetches the font; a machine whose Node.js came from elsewhere already has it.
if ! command -v npm >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

# The Persian interface font (OFL) comes from the npm registry; it is bundled into the app at build time.
FONT_DIR=third_party/fonts
if [ ! -f "$FONT_DIR/Vazirmatn-Light.ttf" ]; then
  tmp=$(mktemp -d)
  (cd "$tmp" && npm pack --silent vazirmatn@33.0.3 >/dev/null 2>&1 || npm pack --silent vazirmatn >/dev/null)
  tar -xzf "$tmp"/vazirmatn-*.tgz -C "$tmp"
  mkdir -p "$FONT_DIR"
  found=$(find "$tmp/package" -name 'Vazirmatn-Light.ttf' -path '*fonts/ttf*' | grep -v -i -E 'UI|Round|NL' | head -n1)
  [ -n "$found" ] || found=$(find "$tmp/package" -name 'Vazirmatn-Light.ttf' | head -n1)
  cp "$found" "$FONT_DIR/Vazirmatn-Light.ttf"
  cp "$tmp/package/OFL.txt" "$FONT_DIR/Vazirmatn-OFL.txt" 2>/dev/null || true
  rm -rf "$tmp"
fi

# The map library (BSD-2) comes from the npm registry at a fixed version whose archive is checked before use; the
# build bundles its script, style sheet, marker pictures and licence.
LEAFLET_DIR=third_party/leaflet
LEAFLET_SHA256=84c65a256e50657896f54c33bd857b6849ebe94c817803be818bf32a3dde0b77
if [ ! -f "$LEAFLET_DIR/leaflet.js" ]; then
  tmp=$(mktemp -d)
  (cd "$tmp" && npm pack --silent leaflet@1.9.4 >/dev/null)
  echo "$LEAFLET_SHA256  $tmp/leaflet-1.9.4.tgz" | sha256sum --check --quiet || {
    echo "setup: the leaflet archive does not match its checksum" >&2
    rm -rf "$tmp"
    exit 1
  }
  tar -xzf "$tmp/leaflet-1.9.4.tgz" -C "$tmp"
  mkdir -p "$LEAFLET_DIR/images"
  cp "$tmp/package/dist/leaflet.js" "$tmp/package/dist/leaflet.css" "$LEAFLET_DIR/"
  cp "$tmp/package/dist/images/"*.png "$LEAFLET_DIR/images/"
  cp "$tmp/package/LICENSE" "$LEAFLET_DIR/LICENSE"
  rm -rf "$tmp"
fi
