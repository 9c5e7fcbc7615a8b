#pragma once
#include "reports/uTDefinicaoRelatorio.h"

#include <QString>
#include <memory>
#include <vector>

// The report project "D8EDO.rav": the layouts of every report the station
// prints, in our own text format (reports/README.md). Read once; a layout
// changes by editing the file, without rebuilding the program.
class TProjetoRelatorio {
public:
    static const QString NomeArquivo;          // "D8EDO.rav"
    static const QString MensagemSemArquivo;   // shown when it is found nowhere

    // Where the project is: beside the program, else in the development
    // layout "../../../Comum" from it; empty when in neither.
    static QString Localizar(const QString& pPastaPrograma);
    // The project found from the program's folder; raises MensagemSemArquivo
    // when there is none.
    static std::unique_ptr<TProjetoRelatorio> Carregar(const QString& pPastaPrograma);
    // The project in this file; raises EErro when it cannot be read or is
    // malformed (the message names the line).
    static std::unique_ptr<TProjetoRelatorio> Abrir(const QString& pArquivo);
    // The project in this text (pOrigem names it in messages).
    static std::unique_ptr<TProjetoRelatorio> Ler(const QString& pTexto, const QString& pOrigem);

    // The report by name (without regard to case); raises EErro when the
    // project has none.
    const TDefinicaoRelatorio& Relatorio(const QString& pNome) const;
    QStringList Nomes() const;

private:
    std::vector<TDefinicaoRelatorio> FRelatorios;
};
