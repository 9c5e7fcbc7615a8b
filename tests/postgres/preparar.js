// Turns the statement catalogue (build/bin/catalogo_sql, one JSON object a
// line) into a psql script that has a PostgreSQL server parse every
// PostgreSQL text of the station: each statement is PREPAREd (parsed, its
// names bound and its parameter types inferred, as the QPSQL driver does
// when it prepares) and deallocated; the per-session commands are run.
//   node tests/postgres/preparar.js catalogo.jsonl | psql -v ON_ERROR_STOP=1 -d <database>
'use strict';
const fs = require('fs');

// "?" markers outside quotes and comments become $1, $2, ...
function marcadores(texto) {
  let saida = '';
  let n = 0;
  for (let i = 0; i < texto.length; i++) {
    const c = texto[i];
    if (c === "'" || c === '"') {
      const fim = texto.indexOf(c, i + 1);
      const j = fim < 0 ? texto.length - 1 : fim;
      saida += texto.slice(i, j + 1);
      i = j;
    } else if (c === '-' && texto[i + 1] === '-') {
      const fim = texto.indexOf('\n', i);
      const j = fim < 0 ? texto.length - 1 : fim;
      saida += texto.slice(i, j + 1);
      i = j;
    } else if (c === '?') {
      saida += '$' + (++n);
    } else {
      saida += c;
    }
  }
  return saida;
}

process.stdout.write('\\set ECHO errors\n');
const linhas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.trim());
let preparadas = 0;
const sessao = new Set(['EsperaBloqueio', 'AjustesSessao']);
for (const linha of linhas) {
  const e = JSON.parse(linha);
  if (e.dialeto !== 'PostgreSQL') continue;
  const rotulo = `${e.modulo}.${e.nome}`.replace(/\*\//g, '');
  if (e.modulo === 'dmPrincipal' && sessao.has(e.nome)) {
    process.stdout.write(`/* ${rotulo} */ ${e.texto.trim().replace(/;\s*$/, '')};\n`);
    continue;
  }
  if (e.modulo === 'dmPrincipal' && !e.parametros.length && /^\s*(BEGIN|START|SET)\b/i.test(e.texto)) continue;
  preparadas++;
  process.stdout.write(`PREPARE p${preparadas} /* ${rotulo} */ AS ${marcadores(e.enviado).trim().replace(/;\s*$/, '')};\nDEALLOCATE p${preparadas};\n`);
}
if (!preparadas) {
  process.stderr.write('nenhuma instrução PostgreSQL no catálogo\n');
  process.exit(1);
}
process.stderr.write(`${preparadas} instruções PostgreSQL preparadas\n`);
