#pragma once
#include <QString>

// The few SQL fragments in which SQL Server, PostgreSQL and SQLite differ.
// Every statement is written once, in the subset they share, and takes these
// fragments from the dialect of the backend it runs on; so the statement the
// SQLite and PostgreSQL tests ran is the statement that runs on SQL Server,
// with its fragments swapped.
class TDialeto {
public:
    virtual ~TDialeto() = default;
    virtual QString Nome() const = 0;

    // The server's current local time as text with milliseconds,
    // 'yyyy-mm-dd hh:mm:ss.zzz'.
    virtual QString DataHoraAtual() const = 0;
    // The server's current local time as a value (for the clock alignment).
    virtual QString DataHoraServidor() const = 0;
    // Today, the first day of this month, of the next month, and of this year,
    // each at 00:00.
    virtual QString Hoje() const = 0;
    virtual QString InicioDoMes() const = 0;
    virtual QString InicioDoProximoMes() const = 0;
    virtual QString InicioDoAno() const = 0;
    // pExpr's day at 00:00, and pExpr moved by whole days.
    virtual QString DiaDe(const QString& pExpr) const = 0;
    virtual QString SomarDias(const QString& pExpr, int pDias) const = 0;
    // A date-time given as text ('yyyy-mm-dd hh:mm[:ss[.zzz]]') as a stored value,
    // read the same way whatever the session's language.
    virtual QString TextoParaDataHora(const QString& pExpr) const = 0;
    // Whole seconds from pInicio to pFim.
    virtual QString SegundosEntre(const QString& pInicio, const QString& pFim) const = 0;
    // Hour, day of month, month and year of a date-time, as integers.
    virtual QString Hora(const QString& pExpr) const = 0;
    virtual QString Dia(const QString& pExpr) const = 0;
    virtual QString Mes(const QString& pExpr) const = 0;
    virtual QString Ano(const QString& pExpr) const = 0;
    // A text holding a whole number as an integer, read as SQL Server's CAST
    // reads it (blanks around it and a sign allowed, blank text is 0); any
    // other text fails the statement.
    virtual QString TextoParaInteiro(const QString& pExpr) const = 0;
    // A text without its leading zeros.
    virtual QString SemZerosAEsquerda(const QString& pExpr) const = 0;
    // The whole part of a non-negative number, as an integer (SQL Server's
    // CAST to int truncates; PostgreSQL's rounds).
    virtual QString ParteInteira(const QString& pExpr) const { return QStringLiteral("CAST(%1 AS int)").arg(pExpr); }
    // Text concatenation and conversion of a number to text.
    virtual QString Concatenar(const QString& pA, const QString& pB) const = 0;
    virtual QString ParaTexto(const QString& pExpr) const = 0;
    // A text parameter typed as the varchar(255) columns it is compared with.
    // Clients bind strings as Unicode, and long ones as long text: SQL Server
    // then converts the column instead of seeking its index, and refuses long
    // text in "=". Identity where parameters already take the column's type.
    virtual QString ParametroTexto(const QString& pParametro) const { return pParametro; }
    // Table hints: read without waiting for other stations' locks; and hold
    // the rows read until the transaction ends.
    virtual QString SemBloqueio() const = 0;
    virtual QString BloqueioAtualizacao() const = 0;
    // The same lock where a server takes it at the end of the SELECT instead
    // of as a table hint (PostgreSQL's FOR UPDATE). A reading that locks
    // writes both: "select ... from tbX" + BloqueioAtualizacao() + " where
    // ..." + BloqueioAtualizacaoFinal(); each backend fills one of them.
    virtual QString BloqueioAtualizacaoFinal() const { return QString(); }
    // Locks, until the transaction ends, every key that pChaves (a query of
    // one column, pColuna) lists, against any other transaction locking the
    // same keys so: a key whose row another transaction has written but not
    // committed included. Here, the rows of pTabela that hold those keys,
    // under the update lock: SQL Server's HOLDLOCK holds the key's range as
    // well, and the embedded database lets one transaction write at a time.
    virtual QString BloqueioDeChaves(const QString& pTabela, const QString& pColuna, const QString& pChaves) const;
    // The columns of the rows an UPDATE changed, returned by the statement
    // itself: a write tells its own result in the same round trip (SQL
    // Server sessions send no counts of changed rows). SQL Server's OUTPUT
    // stands between SET and WHERE, the others' RETURNING at the end:
    // "update tbX set ..." + RetornoAtualizacao(c) + " where ..." +
    // RetornoAtualizacaoFinal(c); each backend fills one of them. pColunas:
    // column names separated by commas.
    virtual QString RetornoAtualizacao(const QString&) const { return QString(); }
    virtual QString RetornoAtualizacaoFinal(const QString& pColunas) const
    {
        return QStringLiteral(" returning ") + pColunas;
    }
    // "MAX + 1" of a column under the lock that keeps two stations from
    // taking the same value, as a scalar expression. With pColunaFiltro, only
    // the rows whose column equals pValorFiltro (a parameter or a column)
    // count.
    virtual QString ProximoCodigo(const QString& pColuna, const QString& pTabela,
                                  const QString& pColunaFiltro = QString(),
                                  const QString& pValorFiltro = QString()) const;
    // Put between WITH and the name of a common table expression that refers
    // to itself (SQL Server refuses the keyword, PostgreSQL requires it).
    virtual QString Recursivo() const { return QString(); }

    // The server's description shown by the login: version, product level
    // and edition, each an expression that needs no FROM clause.
    virtual QString VersaoServidor() const = 0;
    virtual QString NivelServidor() const = 0;
    virtual QString EdicaoServidor() const = 0;

    // Sent on the session before a transaction is opened (empty: nothing).
    virtual QString PreambuloTransacao() const = 0;
    // The command that opens a write transaction; empty when the client
    // library's own transaction call is used.
    virtual QString InicioTransacao() const = 0;
    // Sent once on every new session: how long a statement waits for a lock
    // another station holds before it fails (empty: the wait is a setting of
    // the connection itself).
    virtual QString EsperaBloqueio(int pMilissegundos) const = 0;
    // Further settings sent once on every new session (empty: none).
    virtual QString AjustesSessao() const { return QString(); }
    // Whether a failed command was stopped by another session's lock (a wait
    // that ran out, a deadlock victim, a busy database), from the client's
    // native error code and the server's text.
    virtual bool EhErroBloqueio(const QString& pCodigo, const QString& pTexto) const = 0;
};
