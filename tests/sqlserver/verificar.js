#!/usr/bin/env node
// Checks every SQL Server text of the station without a server.
//
//   node verificar.js <catalogue.jsonl> <db/sqlserver/conferencia.sql> [source folders...]
//
// The catalogue (catalogo_sql) gives every statement as sent; the schema
// script is read statement by statement. Each text is parsed with a T-SQL
// grammar (node-sql-parser, TransactSQL), then our rules, which the grammar
// does not enforce (it accepts "||", LIMIT, BEGIN IMMEDIATE):
//   proibido     no token or function that SQL Server 2016 lacks;
//   tabela       every table resolves against the schema script, as written there;
//   coluna       every column resolves, as written there;
//   agrupamento  every non-aggregated select, HAVING and ORDER BY item of a
//                grouping query is grouped;
//   ordenacao    no ORDER BY in a subquery or CTE without TOP;
//   marcadores   the markers sent are the parameters named in the text, and
//                each name is bound somewhere in the program.
// Negative controls (one wrong statement per rule) must each be reported, so
// that the check is shown able to fail. Exit code 1 on any finding.
'use strict';

const fs = require('fs');
const path = require('path');
const { Parser } = require('node-sql-parser');

const parser = new Parser();
const OPCOES = { database: 'TransactSQL' };

// ---------------------------------------------------------------------------
// Lexing: comments out, string literals emptied, so rules never look inside.

// Calls pVisitar(kind, text) for each piece: 'texto', 'literal', 'comentario',
// 'identificador' ([x] or "x").
function pedacos(sql, visitar) {
  let i = 0;
  let inicio = 0;
  const n = sql.length;
  const emitir = (tipo, fim) => {
    if (fim > inicio) visitar(tipo, sql.slice(inicio, fim));
    inicio = fim;
  };
  while (i < n) {
    const c = sql[i];
    if (c === '-' && sql[i + 1] === '-') {
      emitir('texto', i);
      let j = sql.indexOf('\n', i);
      j = j < 0 ? n : j;
      emitir('comentario', j);
      i = j;
    } else if (c === '/' && sql[i + 1] === '*') {
      emitir('texto', i);
      let j = sql.indexOf('*/', i + 2);
      j = j < 0 ? n : j + 2;
      emitir('comentario', j);
      i = j;
    } else if (c === "'") {
      emitir('texto', i);
      let j = i + 1;
      for (;;) {
        if (j >= n) break;
        if (sql[j] === "'") {
          if (sql[j + 1] === "'") { j += 2; continue; }
          j += 1;
          break;
        }
        j += 1;
      }
      emitir('literal', j);
      i = j;
    } else if (c === '[' || c === '"') {
      emitir('texto', i);
      const fecho = c === '[' ? ']' : '"';
      let j = sql.indexOf(fecho, i + 1);
      j = j < 0 ? n : j + 1;
      emitir('identificador', j);
      i = j;
    } else {
      i += 1;
    }
  }
  emitir('texto', n);
}

// The text with comments removed and every literal replaced by ''.
function semLiterais(sql) {
  let r = '';
  pedacos(sql, (tipo, t) => {
    if (tipo === 'texto' || tipo === 'identificador') r += t;
    else if (tipo === 'literal') r += "''";
    else r += ' ';
  });
  return r;
}

// Named parameters (":pNome") in order, outside literals and comments.
function nomesDosParametros(sql) {
  const nomes = [];
  pedacos(sql, (tipo, t) => {
    if (tipo !== 'texto') return;
    const re = /(^|[^:])(:)([A-Za-z_][A-Za-z0-9_]*)/g;
    let m;
    while ((m = re.exec(t)) !== null) nomes.push(m[3]);
  });
  return nomes;
}

// Markers "?" of the text as sent, turned into the @P1, @P2 ... the server
// sees once the ODBC driver has prepared the statement.
function marcadoresComoVariaveis(sql) {
  let r = '';
  let k = 0;
  pedacos(sql, (tipo, t) => {
    r += tipo === 'texto' ? t.replace(/\?/g, () => `@P${++k}`) : t;
  });
  return { texto: r, marcadores: k };
}

// Top-level pieces of a comma-separated argument list starting after "(".
function argumentos(texto, abre) {
  let nivel = 0;
  let atual = '';
  const args = [];
  for (let i = abre + 1; i < texto.length; i++) {
    const c = texto[i];
    if (c === '(') nivel++;
    if (c === ')') {
      if (nivel === 0) { args.push(atual); return args; }
      nivel--;
    }
    if (c === ',' && nivel === 0) { args.push(atual); atual = ''; continue; }
    atual += c;
  }
  return args;
}

// ---------------------------------------------------------------------------
// Rule "proibido": tokens and functions SQL Server 2016 does not have.

const PROIBIDOS = [
  [/\|\|/, '"||" (concatenação do SQLite/PostgreSQL; T-SQL usa +)'],
  [/\bLIMIT\b/i, 'LIMIT (T-SQL usa TOP)'],
  [/\bstrftime\s*\(/i, 'strftime (SQLite)'],
  [/\bjulianday\s*\(/i, 'julianday (SQLite)'],
  [/\bGLOB\b/i, 'GLOB (SQLite)'],
  [/\bINSERT\s+OR\b/i, 'INSERT OR (SQLite)'],
  [/\bBEGIN\s+(IMMEDIATE|EXCLUSIVE|DEFERRED)\b/i, 'BEGIN IMMEDIATE (SQLite)'],
  [/\bSTRING_AGG\s*\(/i, 'STRING_AGG (SQL Server 2017)'],
  [/(^|[^A-Za-z_])TRIM\s*\(/i, 'TRIM (SQL Server 2017; use LTRIM(RTRIM(...)))'],
  [/\bCONCAT_WS\s*\(/i, 'CONCAT_WS (SQL Server 2017)'],
  [/\bTRANSLATE\s*\(/i, 'TRANSLATE (SQL Server 2017)'],
  [/\b(GREATEST|LEAST)\s*\(/i, 'GREATEST/LEAST (SQL Server 2022)'],
  [/\bDATETRUNC\s*\(/i, 'DATETRUNC (SQL Server 2022)'],
  [/\bIFNULL\s*\(/i, 'IFNULL (use COALESCE)'],
  [/\bSUBSTR\s*\(/i, 'SUBSTR (T-SQL usa SUBSTRING)'],
  [/\bINSTR\s*\(/i, 'INSTR (T-SQL usa CHARINDEX)'],
  [/\bLENGTH\s*\(/i, 'LENGTH (T-SQL usa LEN)'],
  [/\bGROUP_CONCAT\s*\(/i, 'GROUP_CONCAT (SQLite)'],
  [/\bsqlite_\w+/i, 'função ou tabela do SQLite'],
  [/\bRETURNING\b/i, 'RETURNING (T-SQL usa OUTPUT)'],
  [/\bON\s+CONFLICT\b/i, 'ON CONFLICT (SQLite/PostgreSQL)'],
  [/\bILIKE\b/i, 'ILIKE (PostgreSQL)'],
  [/::/, '"::" (conversão do PostgreSQL)'],
  [/\bFOR\s+UPDATE\b/i, 'FOR UPDATE (T-SQL usa WITH (UPDLOCK))'],
  [/\bNOW\s*\(/i, 'NOW() (T-SQL usa GETDATE())'],
  [/\b(date|datetime|time)\s*\(\s*'/i, 'date()/datetime() do SQLite'],
  [/\bAUTOINCREMENT\b/i, 'AUTOINCREMENT (T-SQL usa IDENTITY)'],
];

// Functions whose argument count T-SQL 2016 fixes (LTRIM/RTRIM take one
// argument until SQL Server 2022).
const ARIDADE = { LTRIM: 1, RTRIM: 1 };

function regraProibido(texto) {
  const achados = [];
  const limpo = semLiterais(texto);
  for (const [re, motivo] of PROIBIDOS)
    if (re.test(limpo)) achados.push({ regra: 'proibido', detalhe: motivo });
  const re = /\b(LTRIM|RTRIM)\s*\(/gi;
  let m;
  while ((m = re.exec(limpo)) !== null) {
    const nome = m[1].toUpperCase();
    const args = argumentos(limpo, m.index + m[0].length - 1);
    if (args.length !== ARIDADE[nome])
      achados.push({ regra: 'proibido', detalhe: `${nome} com ${args.length} argumentos (T-SQL 2016 aceita ${ARIDADE[nome]})` });
  }
  return achados;
}

// ---------------------------------------------------------------------------
// The schema: tables and views with their columns, as the script writes them.

class Esquema {
  constructor() { this.tabelas = new Map(); }  // lower-case name -> { nome, colunas: Map lower -> exact }
  adicionar(nome, colunas) {
    const c = new Map();
    for (const col of colunas) c.set(col.toLowerCase(), col);
    this.tabelas.set(nome.toLowerCase(), { nome, colunas: c });
  }
  tabela(nome) { return this.tabelas.get(String(nome).toLowerCase()); }
}

// ---------------------------------------------------------------------------
// Rules "tabela" and "coluna": every name resolves, with the schema's case.

const PARTES_DE_DATA = new Set(['YEAR', 'YY', 'YYYY', 'QUARTER', 'QQ', 'Q', 'MONTH', 'MM', 'M', 'DAYOFYEAR',
  'DY', 'Y', 'DAY', 'DD', 'D', 'WEEK', 'WK', 'WW', 'WEEKDAY', 'DW', 'HOUR', 'HH', 'MINUTE', 'MI', 'N',
  'SECOND', 'SS', 'S', 'MILLISECOND', 'MS']);
const FUNCOES_DE_DATA = new Set(['DATEADD', 'DATEDIFF', 'DATEPART', 'DATENAME', 'DATEDIFF_BIG']);

function nomeFuncao(no) {
  const n = no.name;
  if (typeof n === 'string') return n.toUpperCase();
  if (n && Array.isArray(n.name)) return n.name.map((p) => p.value).join('.').toUpperCase();
  return '';
}

function nomeColuna(ref) {
  const c = ref.column;
  if (typeof c === 'string') return c;
  if (c && c.expr && c.expr.value !== undefined) return String(c.expr.value);
  return String(c);
}

function ehSelect(no) { return no && typeof no === 'object' && no.type === 'select'; }
function subconsulta(no) {
  if (!no || typeof no !== 'object') return null;
  if (ehSelect(no.ast)) return no.ast;
  return null;
}

// Output column names of a select (for derived tables and CTEs); null when
// one of them cannot be named (a star).
function colunasDeSaida(sel, resolvedor) {
  const nomes = [];
  for (const c of sel.columns || []) {
    if (c.as) { nomes.push(typeof c.as === 'string' ? c.as : String(c.as.value || c.as)); continue; }
    if (c.expr && c.expr.type === 'column_ref') {
      const nome = nomeColuna(c.expr);
      if (nome === '*') return null;
      nomes.push(nome);
      continue;
    }
    if (c.expr && c.expr.type === 'star') return null;
  }
  return nomes;
}

class Resolvedor {
  constructor(esquema) { this.esquema = esquema; this.achados = []; }

  achado(regra, detalhe) { this.achados.push({ regra, detalhe }); }

  // A table named in FROM, UPDATE, INSERT or DELETE.
  tabelaReal(nome) {
    const t = this.esquema.tabela(nome);
    if (!t) { this.achado('tabela', `tabela ${nome} não existe no esquema`); return null; }
    if (t.nome !== nome) this.achado('tabela', `tabela ${nome} escrita como ${nome}, o esquema escreve ${t.nome}`);
    return t;
  }

  // Checks a column of a schema table, with its case.
  colunaReal(t, nome, onde) {
    const exata = t.colunas.get(nome.toLowerCase());
    if (!exata) { this.achado('coluna', `coluna ${nome} não existe em ${t.nome}${onde}`); return; }
    if (exata !== nome) this.achado('coluna', `coluna ${nome} de ${t.nome} escrita ${nome}, o esquema escreve ${exata}`);
  }

  // A scope: alias (lower case) -> { tabela } | { colunas: [names] | null }.
  escopoDe(itens, externos, ctes) {
    const escopo = new Map();
    for (const item of itens || []) {
      const sub = subconsulta(item.expr);
      if (sub) {
        this.select(sub, externos, ctes, true);
        if (item.as) escopo.set(String(item.as).toLowerCase(), { colunas: colunasDeSaida(sub) });
        continue;
      }
      if (!item.table) continue;
      const cte = ctes.get(String(item.table).toLowerCase());
      if (cte) {
        escopo.set(String(item.as || item.table).toLowerCase(), cte);
        continue;
      }
      const t = this.tabelaReal(item.table);
      escopo.set(String(item.as || item.table).toLowerCase(), t ? { tabela: t } : { colunas: null });
    }
    return escopo;
  }

  // A column reference, looked up from the innermost scope out.
  referencia(ref, escopos, apelidos) {
    const nome = nomeColuna(ref);
    if (nome === '*' || nome.startsWith('@')) return;
    if (ref.table) {
      for (const escopo of escopos) {
        const e = escopo.get(String(ref.table).toLowerCase());
        if (!e) continue;
        if (e.tabela) this.colunaReal(e.tabela, nome, '');
        else if (e.colunas && !e.colunas.some((c) => c === nome)) {
          const outra = e.colunas.find((c) => c.toLowerCase() === nome.toLowerCase());
          this.achado('coluna', outra ? `coluna ${ref.table}.${nome} escrita ${nome}, definida ${outra}`
                                      : `coluna ${ref.table}.${nome} não existe na subconsulta`);
        }
        return;
      }
      this.achado('tabela', `apelido ou tabela ${ref.table} desconhecido (coluna ${nome})`);
      return;
    }
    if (apelidos && apelidos.has(nome)) return;
    let semCaixa = null;
    for (const escopo of escopos) {
      for (const e of escopo.values()) {
        if (e.tabela) {
          const exata = e.tabela.colunas.get(nome.toLowerCase());
          if (exata === nome) return;
          if (exata) semCaixa = `${e.tabela.nome}.${exata}`;
        } else if (e.colunas === null) {
          return;  // a derived table whose columns are not known: give it the benefit
        } else if (e.colunas.includes(nome)) {
          return;
        } else {
          const outra = e.colunas.find((c) => c.toLowerCase() === nome.toLowerCase());
          if (outra) semCaixa = outra;
        }
      }
    }
    if (apelidos && [...apelidos].some((a) => a.toLowerCase() === nome.toLowerCase()))
      semCaixa = semCaixa || `apelido ${nome}`;
    this.achado('coluna', semCaixa ? `coluna ${nome} escrita ${nome}, o esquema escreve ${semCaixa}`
                                   : `coluna ${nome} não existe em nenhuma tabela do comando`);
  }

  expr(no, escopos, ctes, apelidos) {
    if (no === null || no === undefined || typeof no !== 'object') return;
    if (Array.isArray(no)) { for (const x of no) this.expr(x, escopos, ctes, apelidos); return; }
    const sub = subconsulta(no) || (ehSelect(no) ? no : null);
    if (sub) { this.select(sub, escopos, ctes, true); return; }
    if (no.type === 'column_ref') { this.referencia(no, escopos, apelidos); return; }
    if (no.type === 'function' && FUNCOES_DE_DATA.has(nomeFuncao(no))) {
      const args = (no.args && no.args.value) || [];
      const [parte, ...resto] = args;
      if (!(parte && parte.type === 'column_ref' && PARTES_DE_DATA.has(nomeColuna(parte).toUpperCase())))
        this.expr(parte, escopos, ctes, apelidos);
      this.expr(resto, escopos, ctes, apelidos);
      return;
    }
    if (no.type === 'function' && ['CONVERT', 'TRY_CONVERT'].includes(nomeFuncao(no))) {
      const args = (no.args && no.args.value) || [];
      this.expr(args.slice(1), escopos, ctes, apelidos);  // the first is a type
      return;
    }
    if (no.type === 'function') { this.expr(no.args, escopos, ctes, apelidos); this.expr(no.over, escopos, ctes, apelidos); return; }
    if (no.type === 'cast') { this.expr(no.expr, escopos, ctes, apelidos); return; }
    for (const [k, v] of Object.entries(no)) {
      if (k === 'target' || k === 'name' || k === 'type' || k === 'table_hint') continue;
      this.expr(v, escopos, ctes, apelidos);
    }
  }

  ctesDe(sel, externos, ctes) {
    const todas = new Map(ctes);
    for (const w of sel.with || []) {
      const nome = String((w.name && (w.name.value || w.name)) || '').toLowerCase();
      const ast = w.stmt && (w.stmt.ast || w.stmt);
      // A recursive CTE names itself: known before its body is read.
      todas.set(nome, { colunas: ast ? colunasDeSaida(ast) : null });
      if (ast) this.select(ast, externos, todas, true);
    }
    return todas;
  }

  // pApelidosDaUniao: the output names of a union's first select, which the
  // union's ORDER BY (carried by its last select) may name.
  select(sel, externos, ctes, interna, apelidosDaUniao) {
    ctes = this.ctesDe(sel, externos, ctes);
    const escopo = this.escopoDe(sel.from, externos, ctes);
    const escopos = [escopo, ...externos];
    for (const item of sel.from || []) this.expr(item.on, escopos, ctes);
    const apelidos = new Set((sel.columns || []).filter((c) => c.as).map((c) => String(c.as)));
    for (const a of apelidosDaUniao || []) apelidos.add(a);
    for (const c of sel.columns || []) this.expr(c.expr, escopos, ctes);
    this.expr(sel.where, escopos, ctes);
    this.expr(sel.groupby && (sel.groupby.columns || sel.groupby), escopos, ctes);
    this.expr(sel.having, escopos, ctes);
    this.expr((sel.orderby || []).map((o) => o.expr), escopos, ctes, apelidos);
    regraAgrupamento(sel, this);
    if (interna && sel.orderby && !sel.top)
      this.achado('ordenacao', 'ORDER BY numa subconsulta ou CTE sem TOP');
    if (sel._next) {
      // ORDER BY of a union is the union's: the last select carries it.
      this.select(sel._next, externos, ctes, interna, apelidosDaUniao || colunasDeSaida(sel) || []);
    }
  }

  comando(ast) {
    if (Array.isArray(ast)) { for (const a of ast) this.comando(a); return; }
    const ctes = new Map();
    switch (ast.type) {
      case 'select':
        this.select(ast, [], ctes, false);
        break;
      case 'insert':
      case 'replace': {
        const t = this.tabelaReal(ast.table[0].table);
        if (t) for (const c of ast.columns || []) this.colunaReal(t, String(c.value || c), '');
        if (ast.values && ehSelect(ast.values)) this.select(ast.values, [], ctes, false);
        else if (ast.values) this.expr(ast.values.values || ast.values, [], ctes);
        break;
      }
      case 'update': {
        const escopoFrom = this.escopoDe(ast.from, [], ctes);
        const alvo = ast.table[0];
        let escopo = escopoFrom;
        let t;
        const doFrom = escopoFrom.get(String(alvo.table).toLowerCase());
        if (doFrom) t = doFrom.tabela;
        else {
          t = this.tabelaReal(alvo.table);
          escopo = new Map(escopoFrom);
          escopo.set(String(alvo.as || alvo.table).toLowerCase(), t ? { tabela: t } : { colunas: null });
        }
        for (const s of ast.set || []) {
          if (t) this.colunaReal(t, String(s.column), '');
          this.expr(s.value, [escopo], ctes);
        }
        for (const item of ast.from || []) this.expr(item.on, [escopo], ctes);
        this.expr(ast.where, [escopo], ctes);
        break;
      }
      case 'delete': {
        const escopo = this.escopoDe(ast.from, [], ctes);
        this.expr(ast.where, [escopo], ctes);
        break;
      }
      default:
        break;  // SET and the like name no table
    }
  }
}

// ---------------------------------------------------------------------------
// Rule "agrupamento": in a grouping query every select, HAVING and ORDER BY
// item is an aggregate, a grouped expression, or built only from those.

function chave(no) {
  if (no && no.type === 'column_ref') return `col:${String(no.table || '').toLowerCase()}.${nomeColuna(no).toLowerCase()}`;
  return JSON.stringify(no, (k, v) => (k === 'collate' || k === 'parentheses' ? undefined : v)).toLowerCase();
}

function temAgregado(no) {
  if (!no || typeof no !== 'object') return false;
  if (Array.isArray(no)) return no.some(temAgregado);
  if (no.type === 'aggr_func' && !no.over) return true;
  if (subconsulta(no) || ehSelect(no)) return false;
  return Object.values(no).some(temAgregado);
}

function regraAgrupamento(sel, resolvedor) {
  const grupos = (sel.groupby && (sel.groupby.columns || sel.groupby)) || null;
  const colunas = sel.columns || [];
  if (!grupos && !colunas.some((c) => temAgregado(c.expr)) && !sel.having) return;
  const chaves = new Set((grupos || []).map(chave));
  // Unqualified group columns also match qualified references and back.
  const nomesAgrupados = new Set((grupos || []).filter((g) => g.type === 'column_ref').map((g) => nomeColuna(g).toLowerCase()));
  const apelidos = new Set(colunas.filter((c) => c.as).map((c) => String(c.as).toLowerCase()));
  const agrupado = (no, emOrdem) => {
    if (no === null || no === undefined || typeof no !== 'object') return true;
    if (Array.isArray(no)) return no.every((x) => agrupado(x, emOrdem));
    if (chaves.has(chave(no))) return true;
    if (no.type === 'aggr_func') return true;
    if (subconsulta(no) || ehSelect(no)) return true;
    if (no.type === 'column_ref') {
      const nome = nomeColuna(no);
      if (nome.startsWith('@')) return true;
      if (emOrdem && !no.table && apelidos.has(nome.toLowerCase())) return true;
      return !no.table && nomesAgrupados.has(nome.toLowerCase());
    }
    if (no.type === 'function' && FUNCOES_DE_DATA.has(nomeFuncao(no))) {
      const args = (no.args && no.args.value) || [];
      return agrupado(args.slice(1), emOrdem);
    }
    for (const [k, v] of Object.entries(no)) {
      if (k === 'name' || k === 'type') continue;
      if (!agrupado(v, emOrdem)) return false;
    }
    return true;
  };
  const falhar = (onde, no) => resolvedor.achado('agrupamento', `${onde} não agrupado nem agregado: ${resumo(no)}`);
  for (const c of colunas) if (!agrupado(c.expr, false)) falhar('item do SELECT', c.expr);
  if (sel.having && !agrupado(sel.having, false)) falhar('HAVING', sel.having);
  for (const o of sel.orderby || []) if (!agrupado(o.expr, true)) falhar('ORDER BY', o.expr);
}

function resumo(no) {
  try { return parser.exprToSQL(no, OPCOES).slice(0, 80); } catch (e) { return JSON.stringify(no).slice(0, 80); }
}

// ---------------------------------------------------------------------------
// One text: parse, then every rule.

// T-SQL's OUTPUT clause of an UPDATE or an INSERT (the rows written, read by
// the statement that wrote them), which the grammar lacks: the statement is
// checked without it, and the columns it returns as a select from the table
// written.
function separarOutput(texto) {
  const colunas = '((?:inserted|deleted)\\.\\w+(?:\\s*,\\s*(?:inserted|deleted)\\.\\w+)*)';
  const m = new RegExp(`^(\\s*update\\s+(\\w+)[\\s\\S]*?)\\boutput\\s+${colunas}\\s+(where\\b[\\s\\S]*)$`, 'i').exec(texto)
    || new RegExp(`^(\\s*insert\\s+into\\s+(\\w+)\\s*\\([^)]*\\))\\s*output\\s+${colunas}\\s+((?:select|values)\\b[\\s\\S]*)$`, 'i').exec(texto);
  if (!m) return null;
  return {
    semOutput: `${m[1]} ${m[4]}`,
    colunas: `select ${m[3].replace(/\b(inserted|deleted)\./gi, '')} from ${m[2]}`,
  };
}

function verificarTexto(texto, esquema) {
  const output = separarOutput(texto);
  if (output) {
    const a = verificarTexto(output.semOutput, esquema);
    const b = verificarTexto(output.colunas, esquema);
    return { achados: a.achados.concat(b.achados), analisado: a.analisado && b.analisado };
  }
  const achados = regraProibido(texto);
  let ast;
  try {
    ast = parser.astify(texto, OPCOES);
  } catch (e) {
    achados.push({ regra: 'analise', detalhe: `a gramática T-SQL recusa: ${String(e.message).slice(0, 160)}` });
    return { achados, analisado: false };
  }
  const r = new Resolvedor(esquema);
  r.comando(ast);
  return { achados: achados.concat(r.achados), analisado: true };
}

// A statement of the catalogue: the text as sent, with its markers.
function verificarComando(entrada, esquema, nomesLigados) {
  const { texto, marcadores } = marcadoresComoVariaveis(entrada.enviado);
  const resultado = verificarTexto(texto, esquema);
  const nomes = nomesDosParametros(entrada.texto);
  const iguais = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);
  if (marcadores !== entrada.parametros.length || !iguais(nomes, entrada.parametros))
    resultado.achados.push({
      regra: 'marcadores',
      detalhe: `${marcadores} marcadores; nomes no texto [${nomes}], ligados na ordem [${entrada.parametros}]`,
    });
  if (nomesLigados)
    for (const nome of new Set(entrada.parametros))
      if (!nomesLigados.has(nome.toLowerCase()))
        resultado.achados.push({ regra: 'marcadores', detalhe: `parâmetro ${nome} nunca recebe valor no programa` });
  return resultado;
}

// Names the program binds: Param("pX") / ParamNulo("pX") in the sources.
function nomesLigadosNoCodigo(pastas) {
  const nomes = new Set();
  const visitar = (p) => {
    for (const e of fs.readdirSync(p, { withFileTypes: true })) {
      const f = path.join(p, e.name);
      if (e.isDirectory()) visitar(f);
      else if (/\.(cpp|h)$/.test(e.name)) {
        const t = fs.readFileSync(f, 'utf8');
        const re = /Param(?:Nulo)?\(\s*(?:QStringLiteral|QLatin1String|QString)?\(?\s*"([A-Za-z_][A-Za-z0-9_]*)"/g;
        let m;
        while ((m = re.exec(t)) !== null) nomes.add(m[1].toLowerCase());
      }
    }
  };
  for (const p of pastas) visitar(p);
  return nomes;
}

// ---------------------------------------------------------------------------
// The schema script, statement by statement. The grammar lacks some DDL
// forms; each is handled here explicitly:
//   - IF <condition> BEGIN ... END [ELSE IF ...]: the condition is parsed as
//     SELECT CASE WHEN <condition> THEN 1 END, each statement of a block on
//     its own; RAISERROR(message, severity, state), which the grammar lacks,
//     is checked against its fixed form.
//   - CREATE TABLE: inline "CONSTRAINT name PRIMARY KEY/DEFAULT/UNIQUE" of a
//     column is parsed without the "CONSTRAINT name" words.
//   - CREATE VIEW of more than one column: its SELECT is parsed and resolved
//     on its own; the view's columns are that select's output names.
// CREATE INDEX is parsed as written; its columns (INCLUDE too) are resolved
// against the table.

function comandosDoLote(lote) {
  const comandos = [];
  let atual = '';
  pedacos(lote, (tipo, t) => {
    if (tipo !== 'texto') { atual += tipo === 'comentario' ? ' ' : t; return; }
    const partes = t.split(';');
    for (let i = 0; i < partes.length; i++) {
      atual += partes[i];
      if (i < partes.length - 1) { comandos.push(atual); atual = ''; }
    }
  });
  comandos.push(atual);
  return comandos.map((c) => c.trim()).filter((c) => c.length);
}

function colunasDaTabela(corpo) {
  const colunas = [];
  let nivel = 0;
  let atual = '';
  const itens = [];
  for (const c of corpo) {
    if (c === '(') nivel++;
    if (c === ')') nivel--;
    if (c === ',' && nivel === 0) { itens.push(atual); atual = ''; continue; }
    atual += c;
  }
  itens.push(atual);
  for (const item of itens) {
    const m = /^\s*\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s+/.exec(item);
    if (m && !/^(CONSTRAINT|PRIMARY|UNIQUE|FOREIGN|CHECK|INDEX)$/i.test(m[1])) colunas.push(m[1]);
  }
  return colunas;
}

function semEsquemaDbo(nome) { return nome.replace(/^\[?dbo\]?\./i, '').replace(/[[\]]/g, ''); }

function verificarEsquema(script, registrar) {
  const esquema = new Esquema();
  const formas = {};  // DDL forms handled outside the grammar, and how many
  const contar = (f) => { formas[f] = (formas[f] || 0) + 1; };
  const lotes = script.replace(/^\uFEFF/, '').split(/^\s*GO\s*$/im);
  const pendentes = [];  // statements resolved once every table is known
  for (const lote of lotes) {
    for (const comando of comandosDoLote(lote)) {
      let m;
      if ((m = /^CREATE\s+TABLE\s+([\w.[\]]+)\s*\(([\s\S]*)\)\s*$/i.exec(comando))) {
        const nome = semEsquemaDbo(m[1]);
        esquema.adicionar(nome, colunasDaTabela(m[2]));
        let texto = comando;
        if (/\bCONSTRAINT\s+\w+\s+(PRIMARY\s+KEY|DEFAULT|UNIQUE)\b/i.test(texto.replace(/,\s*CONSTRAINT\s+\w+\s+PRIMARY\s+KEY\s*\(/gi, ''))) {
          // Only the column-level constraints lose their name; the table-level
          // "CONSTRAINT name PRIMARY KEY (...)" the grammar reads.
          texto = texto.replace(/(\w[^,(]*?)\bCONSTRAINT\s+\w+\s+(PRIMARY\s+KEY|DEFAULT|UNIQUE)\b(?!\s*\()/gi, '$1$2');
          contar('CONSTRAINT nome PRIMARY KEY/DEFAULT na coluna');
        }
        registrar(`CREATE TABLE ${nome}`, texto, { soAnalise: true });
      } else if ((m = /^CREATE\s+VIEW\s+([\w.[\]]+)\s+AS\s+([\s\S]*)$/i.exec(comando))) {
        const nome = semEsquemaDbo(m[1]);
        let colunas = null;
        try {
          const ast = parser.astify(m[2], OPCOES);
          colunas = colunasDeSaida(Array.isArray(ast) ? ast[0] : ast);
        } catch (e) { /* reported by the registration below */ }
        esquema.adicionar(nome, colunas || []);
        contar('CREATE VIEW (o SELECT analisado sozinho)');
        pendentes.push([`CREATE VIEW ${nome}`, m[2]]);
      } else if ((m = /^CREATE\s+(UNIQUE\s+)?INDEX\s+(\w+)\s+ON\s+([\w.[\]]+)\s*\(([^)]*)\)\s*(INCLUDE\s*\(([^)]*)\))?\s*$/i.exec(comando))) {
        const tabela = semEsquemaDbo(m[3]);
        const colunas = m[4].split(',').concat(m[6] ? m[6].split(',') : []).map((c) => c.trim().split(/\s+/)[0]);
        registrar(`CREATE INDEX ${m[2]}`, comando, { soAnalise: true });
        // Resolved as a select of the indexed columns.
        pendentes.push([`CREATE INDEX ${m[2]} (colunas)`, `SELECT ${colunas.join(', ')} FROM ${tabela}`]);
      } else if (/^IF\b/i.test(comando) || /^IF\b/i.test(lote.replace(/--[^\n]*/g, '').trim())) {
        // The whole batch is one IF ... BEGIN ... END chain: taken apart below.
        continue;
      } else {
        pendentes.push([comando.slice(0, 60), comando]);
      }
    }
    const semComentarios = lote.replace(/--[^\n]*/g, '').trim();
    if (/^IF\b/i.test(semComentarios)) {
      contar('IF ... BEGIN RAISERROR ... END');
      const re = /(?:ELSE\s+)?IF\s+([\s\S]*?)\s+BEGIN\s+([\s\S]*?)\s+END\b/gi;
      let m;
      while ((m = re.exec(semComentarios)) !== null) {
        registrar('IF (condição)', `SELECT CASE WHEN ${m[1]} THEN 1 END AS c`, {});
        for (const c of comandosDoLote(m[2])) {
          if (/^RAISERROR\s*\(/i.test(c)) {
            const forma = /^RAISERROR\s*\(\s*'(?:[^']|'')*'\s*,\s*\d+\s*,\s*\d+\s*\)$/i.test(c);
            registrar('RAISERROR', c, { forma });
          } else {
            registrar(c.slice(0, 60), c, {});
          }
        }
      }
    }
  }
  for (const [nome, texto] of pendentes) registrar(nome, texto, {});
  return { esquema, formas };
}

// ---------------------------------------------------------------------------
// Negative controls: one wrong statement per rule; each must be reported.

const CONTROLES = [
  ['analise', 'select cdVolume from where tbSaidaVolume'],
  ['proibido', "select nmProduto || 'x' from tbProduto"],
  ['proibido', 'select cdProduto from tbProduto limit 1'],
  ['proibido', "select strftime('%H', DataHora) from tbHistorico"],
  ['proibido', "select cdProduto from tbProdutoEAN where nmEAN glob '*1*'"],
  ['proibido', "insert or replace into tbParametro (cdParametro, nmParametro) values (1, 'a')"],
  ['proibido', 'begin immediate'],
  ['proibido', "select ltrim(nmEAN, '0') from tbProdutoEAN"],
  ['proibido', "select string_agg(nmEAN, ',') from tbProdutoEAN"],
  ['proibido', 'select trim(nmEAN) from tbProdutoEAN'],
  ['tabela', 'select cdVolume from tbVolumeInexistente'],
  ['tabela', 'select Versao from tbmodulo where cdModulo = 7'],
  ['coluna', 'select cdVolumeInexistente from tbSaidaVolume'],
  ['coluna', 'select Versao from TbModulo where CdModulo = :pCdModulo', ['pCdModulo']],
  ['coluna', 'update tbSaidaVolumeConferencia set qtConferida = 1 output inserted.cdLoteInexistente where cdVolume = 1'],
  ['coluna', 'update tbSaidaVolumeConferencia set qtConferidaInexistente = 1 output inserted.cdLote where cdVolume = 1'],
  ['coluna', 'insert into tbSaidaVolumeConferencia (cdVolume, cdLote) output inserted.cdLoteInexistente select cdVolume, cdLote from tbSaidaVolumeLote'],
  ['agrupamento', 'select cdVolume, cdProduto, sum(qtSolicitada) from tbSaidaVolumeProduto group by cdVolume'],
  ['agrupamento', 'select cdVolume from tbSaidaVolumeProduto group by cdVolume order by cdProduto'],
  ['ordenacao', 'select x.cdVolume from (select cdVolume from tbSaidaVolume order by cdVolume) x'],
  ['ordenacao', 'select x.cdVolume from (select cdVolume from tbSaidaVolume union all select cdVolume from tbSaidaVolumeLote order by cdVolume) x'],
  ['marcadores', 'select cdVolume from tbSaidaVolume where cdVolume = :pCdVolume and cdSaida = :pCdSaida', ['pCdSaida', 'pCdVolume']],
  ['marcadores', 'select cdVolume from tbSaidaVolume where cdVolume = :pNuncaRecebeValor', null, 'ligacao'],
];

function rodarControles(esquema, nomesLigados) {
  let falhas = 0;
  for (const [regra, texto, parametros, precisa] of CONTROLES) {
    if (precisa === 'ligacao' && !nomesLigados) continue;  // no source folders given
    const nomes = nomesDosParametros(texto);
    const enviado = (() => { let r = ''; pedacos(texto, (tipo, t) => { r += tipo === 'texto' ? t.replace(/(^|[^:]):[A-Za-z_][A-Za-z0-9_]*/g, '$1?') : t; }); return r; })();
    const entrada = { texto, enviado, parametros: parametros || nomes };
    const { achados } = verificarComando(entrada, esquema, nomesLigados);
    const pego = achados.some((a) => a.regra === regra);
    console.log(`controle ${pego ? 'acusado' : 'NÃO ACUSADO'} [${regra}] ${texto}`);
    if (!pego) falhas++;
  }
  return falhas;
}

// ---------------------------------------------------------------------------

function principal() {
  const [catalogo, script, ...pastas] = process.argv.slice(2);
  if (!catalogo || !script) {
    console.error('uso: node verificar.js <catalogo.jsonl> <conferencia.sql> [pastas de código...]');
    process.exit(2);
  }
  let achados = 0;
  const relatar = (origem, lista) => {
    for (const a of lista) console.log(`ACHADO [${a.regra}] ${origem}: ${a.detalhe}`);
    achados += lista.length;
  };

  // The schema script first: its tables are what the statements resolve against.
  let textosEsquema = 0;
  let analisadosEsquema = 0;
  const registrosEsquema = [];
  const { esquema, formas } = verificarEsquema(fs.readFileSync(script, 'utf8'), (nome, texto, opcoes) => {
    registrosEsquema.push({ nome, texto, opcoes });
  });
  for (const { nome, texto, opcoes } of registrosEsquema) {
    textosEsquema++;
    if (opcoes.forma !== undefined) {
      if (opcoes.forma) analisadosEsquema++;
      else relatar(`esquema ${nome}`, [{ regra: 'analise', detalhe: 'RAISERROR fora da forma (mensagem, severidade, estado)' }]);
      continue;
    }
    const r = opcoes.soAnalise ? (() => {
      try { parser.astify(texto, OPCOES); return { achados: regraProibido(texto), analisado: true }; } catch (e) {
        return { achados: [{ regra: 'analise', detalhe: `a gramática T-SQL recusa: ${String(e.message).slice(0, 160)}` }], analisado: false };
      }
    })() : verificarTexto(texto, esquema);
    if (r.analisado) analisadosEsquema++;
    relatar(`esquema ${nome}`, r.achados);
  }

  const nomesLigados = pastas.length ? nomesLigadosNoCodigo(pastas) : null;
  const linhas = fs.readFileSync(catalogo, 'utf8').split('\n').filter((l) => l.trim());
  const entradas = linhas.map((l) => JSON.parse(l));
  const doSqlServer = entradas.filter((e) => e.dialeto === 'SQL Server');
  if (doSqlServer.length === 0) {
    console.error('o catálogo não tem textos de SQL Server');
    process.exit(1);
  }
  let analisados = 0;
  let marcadores = 0;
  const antes = achados;
  for (const e of doSqlServer) {
    const r = verificarComando(e, esquema, nomesLigados);
    if (r.analisado) analisados++;
    marcadores += e.parametros.length;
    relatar(`${e.modulo}.${e.nome}`, r.achados);
  }
  const achadosCatalogo = achados - antes;

  const falhasControle = rodarControles(esquema, nomesLigados);

  console.log(`esquema: ${textosEsquema} comandos, ${analisadosEsquema} analisados; formas tratadas fora da gramática: ${
    Object.entries(formas).map(([f, n]) => `${f} (${n})`).join('; ')}`);
  console.log(`catálogo: ${doSqlServer.length} textos de SQL Server, ${analisados} analisados, ${marcadores} marcadores, ${achadosCatalogo} achados`);
  console.log(`controles negativos: ${CONTROLES.length - falhasControle} de ${CONTROLES.length} acusados`);
  const ok = achados === 0 && falhasControle === 0;
  console.log(ok ? 'SQL Server: nenhum achado' : `SQL Server: ${achados} achados, ${falhasControle} controles não acusados`);
  process.exit(ok ? 0 : 1);
}

principal();
