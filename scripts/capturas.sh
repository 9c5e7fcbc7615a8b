#!/usr/bin/env bash
# Saves PNG pictures of the station's windows to build/capturas/ for review:
# the main window with the login, the password change, the station
# configuration, the version notes and the about box; the checking screen
# during a check (rows white, yellow and green, the selected row in each),
# the red window of a refused scan, the lot dialog with a long product name,
# a question with its default button ("Não" for the cancel), the finish
# dialog and the productivity report's month chart. No display needed
# (offscreen); with xvfb-run installed, CAPTURAS_XVFB=1 uses a real X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)" --target conferencia banco_demo capturas
mkdir -p build/capturas
if [[ "${CAPTURAS_XVFB:-0}" == 1 ]]; then
  xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb build/bin/capturas build/capturas
else
  QT_QPA_PLATFORM=offscreen build/bin/capturas build/capturas
fi
