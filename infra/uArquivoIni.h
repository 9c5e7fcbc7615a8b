#pragma once
#include <QString>
#include <QStringList>

// A classic Windows INI file: case-insensitive sections and keys, blanks around
// keys and values ignored, ";" comment lines, no escaping, CRLF line ends.
// Other programs edit these files by hand, so unknown lines are kept as they are.
class TArquivoIni {
public:
    explicit TArquivoIni(const QString& pCaminho);
    // An INI text already read (e.g. a connection file in UTF-16); not writable.
    static TArquivoIni DoTexto(const QString& pTexto);

    QString LerTexto(const QString& pSecao, const QString& pChave, const QString& pPadrao) const;
    int LerInteiro(const QString& pSecao, const QString& pChave, int pPadrao) const;

    // Writes the file at once; raises EEntradaSaida when it cannot be written.
    void EscreverTexto(const QString& pSecao, const QString& pChave, const QString& pValor);
    void EscreverInteiro(const QString& pSecao, const QString& pChave, int pValor);

private:
    int LinhaSecao(const QString& pSecao) const;
    int LinhaChave(int pLinhaSecao, const QString& pChave) const;
    void Gravar() const;

    void CarregarTexto(QString pTexto);

    QString FCaminho;
    QStringList FLinhas;
};
