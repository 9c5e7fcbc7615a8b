#!/usr/bin/env bash
# Installs the Debian 12 packages the station needs to build, run and test.
# Idempotent: installs only what is missing.
set -euo pipefail

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql
  libsqlite3-dev libasound2-dev
  tdsodbc unixodbc-dev
  postgresql
  libgtest-dev libgmock-dev
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done

if ((${#faltando[@]})); then
  echo "Instalando: ${faltando[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi
