#!/usr/bin/env bash
# Builds and runs the benchmark program; prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
bash scripts/compilar.sh
./build/bin/bench_conferencia
