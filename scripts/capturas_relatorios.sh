#!/usr/bin/env bash
# Writes the reports of the report project, filled with the demo data, to
# build/capturas/: a PDF of each and a PNG image of its first page, and a PNG
# image of the productivity chart for each period (ProdutividadeNoDia/NoMes/
# NoAno.png), for review. The images stay out of the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
if ! command -v pdftoppm >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends poppler-utils
fi
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)" --target capturas_relatorios projeto_relatorios banco_demo
mkdir -p build/capturas
QT_QPA_PLATFORM=offscreen build/bin/capturas_relatorios build/capturas
for pdf in build/capturas/*.pdf; do
  pdftoppm -png -r 110 -f 1 -l 1 -singlefile "$pdf" "${pdf%.pdf}"
  echo "${pdf%.pdf}.png"
done
