#!/bin/sh
# Writes the SQL Server test database's script to standard output: the schema
# (schema.sql), the code rows (db/codigos.sql, unchanged) and the demo data
# (db/demo.sql, its dates turned into T-SQL by demo.sed), so that every row
# has one source.  The build runs it into build/sqlserver/conferencia.sql.
#   sh db/sqlserver/gerar_script.sh > conferencia.sql
set -eu
DB="$(cd "$(dirname "$0")/.." && pwd)"
cat "$DB/sqlserver/schema.sql"
cat <<'FIM'

-- ==========================================================================
-- Code rows (the content of db/codigos.sql)
-- ==========================================================================
FIM
cat "$DB/codigos.sql"
printf 'GO\n\n'
cat <<'FIM'
-- ==========================================================================
-- Demo data (the content of db/demo.sql, dates written for SQL Server)
-- ==========================================================================
FIM
sed -E -f "$DB/sqlserver/demo.sed" "$DB/demo.sql"
printf 'GO\n\nSET NOEXEC OFF;\nGO\n'
