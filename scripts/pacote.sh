#!/usr/bin/env bash
# Builds the station's Debian package, build/conferencia_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)" --target conferencia banco_demo arquivos_pacote_gerados
rm -f build/conferencia_*.deb
(cd build && cpack -G DEB -D CPACK_STRIP_FILES=ON >/dev/null)
ls build/conferencia_*.deb
