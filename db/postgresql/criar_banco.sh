#!/usr/bin/env bash
# Creates the checking station's tables in an empty PostgreSQL database:
# the schema, the code rows and, with --demo, the demo data.  The database is
# named as psql takes it: the arguments after the option, or PGHOST, PGPORT,
# PGUSER, PGPASSWORD and PGDATABASE.
#   bash db/postgresql/criar_banco.sh [--demo] [psql connection options]
set -euo pipefail
DB="$(cd "$(dirname "$0")/.." && pwd)"
demo=0
if [ "${1:-}" = "--demo" ]; then
  demo=1
  shift
fi
{
  cat "$DB/postgresql/schema.sql"
  echo "BEGIN;"
  cat "$DB/codigos.sql"
  if [ "$demo" = 1 ]; then
    sed -E -f "$DB/postgresql/demo.sed" "$DB/demo.sql"
  fi
  echo "COMMIT;"
} | psql -X -q -v ON_ERROR_STOP=1 "$@" >/dev/null
