#pragma once
#include <QString>
#include <QVariant>
#include <vector>

// A list's rows as they travel from a data module to a window: column names
// and types, then the rows. Windows load it into a TClientDataSet.
enum class TTipoCampo { Inteiro, Inteiro64, Real, Moeda, Booleano, Texto, Data, Hora, DataHora };

struct TColunaPacote {
    QString Nome;
    TTipoCampo Tipo = TTipoCampo::Texto;
};

struct TPacoteDados {
    std::vector<TColunaPacote> Colunas;
    std::vector<std::vector<QVariant>> Linhas;

    // Index of a column by name, compared without regard to case; -1 when absent.
    int IndiceColuna(const QString& pNome) const
    {
        for (size_t i = 0; i < Colunas.size(); ++i)
            if (Colunas[i].Nome.compare(pNome, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
};
