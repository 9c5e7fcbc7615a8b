#!/usr/bin/env bash
# Installs the Debian 12 packages the station needs to build, run, test,
# benchmark, package and capture its windows and reports.
# Idempotent: installs only what is missing, and changes nothing when all is there.
set -euo pipefail

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql
  libsqlite3-dev libasound2-dev
  tdsodbc unixodbc-dev
  postgresql
  libgtest-dev libgmock-dev
  dpkg-dev poppler-utils hyperfine
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
((${#faltando[@]})) || exit 0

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
