#!/usr/bin/env bash
# The mutation run of the race of station processes. Each patch in
# tests/corrida/mutantes/ removes one protection of the lock protocol; for
# each, this script applies it to a scratch checkout of the tree (never to
# this one), builds the race program there and runs the race, which must
# fail. A mutant that survives the short run is run again for the long one.
# It prints a table: mutant, killed or not, the check that saw it, and the
# run's length.
#
#   bash scripts/mutantes.sh [--base REF] [--processos 4] [--semente 1]
#        [--curto 20] [--longo 60] [--pg] [--pasta DIR] [--trava FILE] [PREFIX...]
#
# --base: the commit the patches apply to (HEAD); --pg: the races run on the
# private PostgreSQL server of scripts/pg_teste.sh; PREFIX: only the patches
# whose names begin so; --trava: a lock file held (flock) during each build
# only, on a machine whose builds take turns. It builds and runs races for many minutes: run it
# alone on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
base=HEAD processos=4 semente=1 curto=20 longo=60 pg=0 trava=""
pasta=${TMPDIR:-/tmp}/mutantes-$(id -u)
filtros=()
while [ $# -gt 0 ]; do
  case "$1" in
    --base) base=$2; shift 2 ;;
    --processos) processos=$2; shift 2 ;;
    --semente) semente=$2; shift 2 ;;
    --curto) curto=$2; shift 2 ;;
    --longo) longo=$2; shift 2 ;;
    --pg) pg=1; shift ;;
    --pasta) pasta=$2; shift 2 ;;
    --trava) trava=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) filtros+=("$1"); shift ;;
  esac
done
base=$(git rev-parse --verify "$base^{commit}")
arvore=$pasta/arvore
compilacao=$pasta/build
mkdir -p "$pasta"
if [ ! -e "$arvore/.git" ]; then
  git worktree add --detach -f "$arvore" "$base" >/dev/null
fi
restaurar() { git -C "$arvore" checkout -q -f --detach "$base" && git -C "$arvore" clean -q -fd; }
restaurar
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f "$compilacao/build.ninja" ] ||
  cmake -S "$arvore" -B "$compilacao" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lancador[@]}" >"$pasta/cmake.log"

# The race's verdict on one run: the first violation, else the first raw
# database message; empty when it passed.
veredicto() {
  awk '/^Invariant violations: [1-9]/ {getline; sub(/^ +/, ""); print "violation: " $0; exit}
       /^Raw database messages: [1-9]/ {getline; sub(/^ +[0-9]+ +/, ""); bruta = "raw message: " $0}
       /^FAILED/ && bruta != "" {print bruta; exit}
       /^race not run|^the checks failed/ {print $0; exit}' "$1" | cut -c1-150
}

correr() {  # seconds, output file
  local comando=("$compilacao/bin/corrida_estacoes" --processos "$processos" --segundos "$1" --semente "$semente")
  if [ "$pg" = 1 ]; then
    bash "$raiz/scripts/pg_teste.sh" "${comando[@]}" >"$2" 2>&1 || true
  else
    "${comando[@]}" >"$2" 2>&1 || true
  fi
}

# The race program of the scratch tree, built (under the lock, if any).
construir() {
  if [ -n "$trava" ]; then
    flock "$trava" cmake --build "$compilacao" --target corrida_estacoes
  else
    cmake --build "$compilacao" --target corrida_estacoes
  fi
}

tabela=$pasta/tabela.txt
printf '%-44s %-22s %5s  %s\n' mutant result s check | tee "$tabela"
# The tree as it is must pass, or no kill below means anything.
construir >"$pasta/base.build" 2>&1 ||
  { echo "the base does not build: see $pasta/base.build"; exit 1; }
correr "$curto" "$pasta/base.saida"
motivo=$(veredicto "$pasta/base.saida")
printf '%-44s %-22s %5s  %s\n' "(none: the base)" "$([ -z "$motivo" ] && echo passed || echo FAILED)" "$curto" "$motivo" |
  tee -a "$tabela"
[ -z "$motivo" ] || { echo "the base fails the race: see $pasta/base.saida"; exit 1; }
for patch in "$raiz"/tests/corrida/mutantes/*.patch; do
  nome=$(basename "$patch" .patch)
  if [ ${#filtros[@]} -gt 0 ]; then
    escolhido=0
    for f in "${filtros[@]}"; do [[ $nome == "$f"* ]] && escolhido=1; done
    [ $escolhido = 1 ] || continue
  fi
  restaurar
  if ! git -C "$arvore" apply --check "$patch" 2>"$pasta/$nome.apply"; then
    printf '%-44s %-22s %5s  %s\n' "$nome" "PATCH DOES NOT APPLY" - "regenerate it against $base" | tee -a "$tabela"
    continue
  fi
  git -C "$arvore" apply "$patch"
  if ! construir >"$pasta/$nome.build" 2>&1; then
    printf '%-44s %-22s %5s  %s\n' "$nome" "DOES NOT BUILD" - "see $pasta/$nome.build" | tee -a "$tabela"
    continue
  fi
  resultado=survived segundos=$longo motivo=""
  for t in $curto $longo; do
    correr "$t" "$pasta/$nome.$t.saida"
    motivo=$(veredicto "$pasta/$nome.$t.saida")
    if [ -n "$motivo" ]; then resultado=killed segundos=$t; break; fi
  done
  printf '%-44s %-22s %5s  %s\n' "$nome" "$resultado" "$segundos" "$motivo" | tee -a "$tabela"
done
restaurar
echo "table: $tabela"
