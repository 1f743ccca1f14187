#!/usr/bin/env bash
# Installs what is missing, builds, starts the local demo site and then the app against it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
PORT=8086  # the demo site's port; the default site URL of the build points here

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
tarvex: no display found, so the app's window cannot open here.
Run it under a virtual display instead:
    xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/run.sh
(or set DISPLAY to a running X server).
MSG
  exit 1
fi

bash scripts/setup.sh
bash scripts/build.sh

site="$BUILD_DIR/demo-site/tarvex-demo-site"
if [ ! -x "$site" ]; then
  echo "tarvex: the demo site was not built ($site is missing)." >&2
  exit 1
fi
if (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null; then
  echo "tarvex: port $PORT is already in use; stop what runs there (an earlier demo site?) and try again." >&2
  exit 1
fi

"$site" --port "$PORT" &
site_pid=$!
stop_site() { kill "$site_pid" 2>/dev/null || true; }
trap stop_site EXIT
trap 'exit 130' INT TERM

ready=""
for _ in $(seq 100); do
  if ! kill -0 "$site_pid" 2>/dev/null; then
    echo "tarvex: the demo site stopped at start; see its messages above." >&2
    exit 1
  fi
  if (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "tarvex: the demo site did not open port $PORT within 10 s." >&2
  exit 1
fi

"$BUILD_DIR/src/tarvex" "$@"
