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
# On the private server: every PostgreSQL text of the statement catalogue is
# prepared (a real parse), then the infrastructure and domain tests and the
# race (also with faults injected), through Qt's PostgreSQL driver and through
# the station's ODBC path (QODBC, unixODBC, psqlODBC; rows fetched one at a
# time).
build/bin/catalogo_sql > build/catalogo_sql.jsonl
bash scripts/pg_teste.sh bash -c '
  set -euo pipefail
  valor() { printf "%s" "$CONFERENCIA_TEST_PG" | tr ";" "\n" | sed -n "s/^$1=//p"; }
  node tests/postgres/preparar.js build/catalogo_sql.jsonl |
    PGHOST="$(valor "Data Source")" PGUSER="$(valor "User ID")" PGPASSWORD="$(valor Password)" \
      psql -X -q -v ON_ERROR_STOP=1 -d "$(valor "Initial Catalog")" -f - >/dev/null
  for odbc in 0 1; do
    echo "== PostgreSQL ($([ "$odbc" = 1 ] && echo ODBC || echo QPSQL))"
    export CONFERENCIA_TEST_ODBC=$odbc
    build/bin/test_infra --gtest_brief=1
    build/bin/test_domain --gtest_brief=1
    build/bin/corrida_estacoes --processos 4 --segundos 20 --semente 1
    # The same with station sessions ended on the server meanwhile.
    build/bin/corrida_estacoes --processos 4 --segundos 20 --semente 1 --falhas sessoes
  done
  CONFERENCIA_TEST_ODBC=0 build/bin/bench_rede --curto'
