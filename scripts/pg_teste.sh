#!/usr/bin/env bash
# Runs a command against a private PostgreSQL server of its own:
#   bash scripts/pg_teste.sh <command> [arguments...]
# Starts a throw-away cluster in a temporary folder (reachable only through a
# unix socket in that folder: no TCP port is opened), creates the databases
# conferencia_teste (schema only: each test loads the code rows itself) and
# conferencia_demo (schema, code rows and demo data), exports
#   CONFERENCIA_TEST_PG   the test database as connection-file entries
#                         ("Data Source=<socket folder>;Initial Catalog=...;
#                         User ID=...;Password=...")
#   CONFERENCIA_DEMO_PG   the same for the demo database
# and runs the command.  The server is stopped and the folder removed on every
# way out (the command failing or the script interrupted); the command's exit
# status is the script's.  As root the server runs as "nobody" (PostgreSQL
# refuses to run as root).  The password is made up for each run.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"

if [ "$#" -eq 0 ]; then
  echo "uso: $0 <comando> [argumentos...]" >&2
  exit 2
fi

PGBIN="$(pg_config --bindir 2>/dev/null || true)"
if [ ! -x "$PGBIN/initdb" ]; then
  PGBIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
fi
if [ ! -x "$PGBIN/initdb" ]; then
  echo "PostgreSQL (initdb) não encontrado: rode scripts/instalar.sh" >&2
  exit 1
fi

PASTA="$(mktemp -d "${TMPDIR:-/tmp}/conferencia-pg.XXXXXX")"
DONO=""
if [ "$(id -u)" -eq 0 ]; then
  DONO="nobody"
  chown "$DONO" "$PASTA"
fi
como_dono() {
  if [ -n "$DONO" ]; then runuser -u "$DONO" -- "$@"; else "$@"; fi
}

parar() {
  local status=$?
  if [ -f "$PASTA/dados/postmaster.pid" ]; then
    como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$PASTA"
  exit "$status"
}
trap parar EXIT
trap 'exit 130' INT TERM

USUARIO="conferencia"
SENHA="$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
( umask 077; printf '%s\n' "$SENHA" > "$PASTA/senha" )
[ -z "$DONO" ] || chown "$DONO" "$PASTA/senha"

como_dono "$PGBIN/initdb" -D "$PASTA/dados" -U "$USUARIO" --pwfile="$PASTA/senha" \
  --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$PASTA/initdb.log" 2>&1 \
  || { cat "$PASTA/initdb.log" >&2; exit 1; }
rm -f "$PASTA/senha"

# Unix socket only, in the private folder; durability is not needed for a
# database that is thrown away.
como_dono "$PGBIN/pg_ctl" -D "$PASTA/dados" -l "$PASTA/servidor.log" -w -t 60 \
  -o "-c listen_addresses='' -k '$PASTA' -p 5432 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
  start >/dev/null \
  || { cat "$PASTA/servidor.log" >&2; exit 1; }

export PGHOST="$PASTA" PGPORT=5432 PGUSER="$USUARIO" PGPASSWORD="$SENHA"
psql -X -q -v ON_ERROR_STOP=1 -d postgres \
  -c "CREATE DATABASE conferencia_teste" -c "CREATE DATABASE conferencia_demo" >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -d conferencia_teste -f "$RAIZ/db/postgresql/schema.sql" >/dev/null
bash "$RAIZ/db/postgresql/criar_banco.sh" --demo -d conferencia_demo
unset PGHOST PGPORT PGUSER PGPASSWORD

export CONFERENCIA_TEST_PG="Data Source=$PASTA;Initial Catalog=conferencia_teste;User ID=$USUARIO;Password=$SENHA"
export CONFERENCIA_DEMO_PG="Data Source=$PASTA;Initial Catalog=conferencia_demo;User ID=$USUARIO;Password=$SENHA"
"$@"
