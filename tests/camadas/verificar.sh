#!/bin/sh
# Builds each case of the layers' include scopes and checks its outcome:
#   verificar.sh <build dir> <source dir> <target>:<header>:compila|falha ...
# "falha": the header exists, yet the target does not compile, and the
# compiler names that header as not found. "compila": the target builds.
set -u
build="$1"; fontes="$2"; shift 2
erros=0
for caso in "$@"; do
  alvo="${caso%%:*}"; resto="${caso#*:}"
  cabecalho="${resto%%:*}"; esperado="${resto#*:}"
  if [ ! -f "$fontes/$cabecalho" ]; then
    echo "FALHOU $alvo: $cabecalho não existe nas fontes"; erros=1; continue
  fi
  saida=$(cmake --build "$build" --target "$alvo" 2>&1); rc=$?
  if [ "$esperado" = compila ]; then
    if [ $rc -eq 0 ]; then echo "ok $alvo: $cabecalho compila"
    else echo "FALHOU $alvo: $cabecalho deveria compilar"; echo "$saida" | tail -5; erros=1; fi
  elif [ $rc -ne 0 ] && echo "$saida" | grep -F "$cabecalho" | grep -qiE "no such file|not found|cannot open"; then
    echo "ok $alvo: $cabecalho fora do escopo"
  else
    echo "FALHOU $alvo: $cabecalho deveria ficar fora do escopo (rc $rc)"; echo "$saida" | tail -5; erros=1
  fi
done
exit $erros
