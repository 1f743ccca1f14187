#!/usr/bin/env bash
# Installs what is missing, builds, starts the local demo site and then the app against it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
tarvex: no display found, so the app's window cannot open here.
Run it under a virtual display instead:
    xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/run.sh
(or set DISPLAY to a running X server).
MSG
  exit 1
fi

site_pid=""
if [ -x "$BUILD_DIR/demo-site/tarvex-demo-site" ]; then
  "$BUILD_DIR/demo-site/tarvex-demo-site" --port 8086 &
  site_pid=$!
  trap '[ -n "$site_pid" ] && kill "$site_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    (exec 3<>/dev/tcp/127.0.0.1/8086) 2>/dev/null && break
    sleep 0.1
  done
fi
"$BUILD_DIR/src/tarvex" "$@"
