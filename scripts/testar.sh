#!/usr/bin/env bash
# Installs, builds and runs every test (no display needed): all of them on the
# embedded database (each benchmark program among them, short), then the
# infrastructure and domain tests, the race of station processes and the
# network benchmark (short) again on a private PostgreSQL server started for
# the run and stopped after it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh
bash scripts/compilar.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
(cd build && ctest --output-on-failure -j"$(nproc)")
echo "== PostgreSQL"
bash scripts/pg_teste.sh bash -c 'build/bin/test_infra --gtest_brief=1 && build/bin/test_domain --gtest_brief=1 &&
  build/bin/corrida_estacoes --processos 4 --segundos 20 --semente 1 &&
  build/bin/bench_rede --curto'
