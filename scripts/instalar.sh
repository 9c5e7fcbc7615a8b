#!/usr/bin/env bash
# Installs the Debian 12 packages the station needs to build, run, test,
# benchmark, package and capture its windows and reports.
# Idempotent: installs only what is missing, and changes nothing when all is there.
# Also the npm packages of tests/sqlserver (npm ci, pinned by package-lock.json).
set -euo pipefail

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql
  qt6-translations-l10n
  libsqlite3-dev libasound2-dev
  tdsodbc unixodbc-dev
  postgresql odbc-postgresql
  libgtest-dev libgmock-dev
  dpkg-dev poppler-utils hyperfine
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
# Node.js runs the checks of the SQL Server texts (tests/sqlserver); any
# Node.js already on the machine will do, else Debian's.
command -v node >/dev/null && command -v npm >/dev/null || faltando+=(nodejs npm)

# The T-SQL grammar of those checks, at the version its lock file pins.
instalar_verificador() {
  local pasta
  pasta="$(cd "$(dirname "$0")/.." && pwd)/tests/sqlserver"
  if [ ! -d "$pasta/node_modules/node-sql-parser" ] || [ "$pasta/package-lock.json" -nt "$pasta/node_modules/.package-lock.json" ]; then
    echo "Instalando os pacotes npm de tests/sqlserver"
    # The station and every other test work without it: a machine that
    # cannot reach the npm registry is told so and goes on; the check of the
    # SQL Server texts then reports itself skipped (CI requires it).
    if ! (cd "$pasta" && npm ci --no-audit --no-fund --loglevel=error); then
      echo "AVISO: npm ci em tests/sqlserver falhou (sem acesso ao registro do npm?);" \
           "a verificação dos textos do SQL Server será pulada." >&2
    fi
  fi
}

if ! ((${#faltando[@]})); then
  instalar_verificador
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null || ! sudo -v; then
    echo "Faltam pacotes: ${faltando[*]}" >&2
    echo "Instale-os como root (apt-get install ${faltando[*]}) ou rode este script com um usuário que tenha sudo." >&2
    exit 1
  fi
  SUDO="sudo"
fi

echo "Instalando: ${faltando[*]}"
if ! $SUDO apt-get update -qq; then
  echo "Não foi possível ler a lista de pacotes do espelho Debian (sem rede ou espelho fora do ar). Nada foi instalado." >&2
  exit 1
fi
if ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltando[@]}"; then
  echo "A instalação de ${faltando[*]} falhou (veja a mensagem do apt acima)." >&2
  exit 1
fi
instalar_verificador
