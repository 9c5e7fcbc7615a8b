#!/usr/bin/env bash
# Installs, builds and starts the station on the embedded demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
bash scripts/compilar.sh
cd build/bin
exec ./conferencia -q8 "$@"
