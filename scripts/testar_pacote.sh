#!/usr/bin/env bash
# Builds the package and installs it with apt into a new, minimal Debian 12
# root (debootstrap, chroot), where nothing else is installed: a missing
# dependency shows here. Then starts the installed station there on the demo
# database, without a display, and checks that it ends its start-up cleanly.
# Needs root (chroot) and the network to the package mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "testar_pacote.sh: rode como root (usa chroot)." >&2; exit 1; }
command -v debootstrap >/dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap >/dev/null; }

bash scripts/pacote.sh
pacote=$(ls build/conferencia_*.deb)

espelho=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
: "${espelho:=http://deb.debian.org/debian}"
raiz=$(mktemp -d -t raiz-pacote.XXXX)
limpar() {
  umount -l "$raiz/proc" "$raiz/dev" 2>/dev/null || true
  rm -rf --one-file-system "$raiz"
}
trap limpar EXIT

echo "Criando uma raiz Debian 12 mínima em $raiz"
debootstrap --variant=minbase bookworm "$raiz" "$espelho" >"$raiz.log" 2>&1 \
  || { echo "debootstrap falhou (veja $raiz.log)" >&2; exit 1; }
cp /etc/resolv.conf "$raiz/etc/resolv.conf"
mount -t proc proc "$raiz/proc"
mount --rbind /dev "$raiz/dev"
cp "$pacote" "$raiz/root/"

chroot "$raiz" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 bash -euc '
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /root/conferencia_*.deb >/dev/null
  cd /opt/d8edo
  cp exemplos/conferencia.db dados/ && chgrp d8edo dados/conferencia.db && chmod 664 dados/conferencia.db
  cp exemplos/cntPrincipal-demo.udl cntPrincipal.udl
  QT_QPA_PLATFORM=offscreen CONFERENCIA_SAIR_APOS_INICIAR=1 /opt/d8edo/conferencia -q8
  echo "estação instalada iniciou e terminou (saída 0)"
  echo "Editado pelo site" >>D8EDO.ini
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall /root/conferencia_*.deb >/dev/null
  grep -q "Editado pelo site" D8EDO.ini && test -f cntPrincipal.udl && test -f dados/conferencia.db
  echo "reinstalação manteve o arquivo da estação, o de conexão e os dados"
  apt-get remove -y -qq conferencia >/dev/null
  test -f D8EDO.ini && test -d Log && ! test -e conferencia
  echo "remoção manteve os arquivos do site"
'
echo "pacote testado: $pacote"
