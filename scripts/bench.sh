#!/usr/bin/env bash
# Builds and runs the benchmark program; prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
bash scripts/compilar.sh
for b in build/bin/bench_*; do echo "== $b"; "$b"; done
