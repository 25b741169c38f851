#!/usr/bin/env bash
# Installs what is missing, builds Glimmora and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages program
[ -f build/build.ninja ] || cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target glimmora

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Glimmora is built, but there is no display to show it on." >&2
    echo "Run ./run.sh from a desktop session, or log in with 'ssh -X'." >&2
    exit 1
fi
exec build/bin/glimmora
