#pragma once
#include "infra/uPacoteDados.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class TClientDataSet;

// One row of a data set as calculated fields, filters and views read it. A
// row that does not exist (no current row, closed set) reads every field as
// null, and a null reads as 0, empty text or the day zero 1899-12-30.
// A handle for the moment: rows added or deleted afterwards may shift it.
class TLinha {
public:
    TLinha(const TClientDataSet* pDados, int pLinha) : FDados(pDados), FLinha(pLinha) {}

    bool Existe() const { return FLinha >= 0; }
    QVariant Valor(const QString& pCampo) const;
    QVariant Valor(int pCampo) const;
    bool IsNull(const QString& pCampo) const { return Valor(pCampo).isNull(); }

    int AsInteger(const QString& pCampo) const;
    qint64 AsInt64(const QString& pCampo) const;
    double AsFloat(const QString& pCampo) const;
    bool AsBoolean(const QString& pCampo) const;
    QString AsString(const QString& pCampo) const;
    QDateTime AsDateTime(const QString& pCampo) const;
    // The value as grids show it: regional numbers without thousands
    // separators, dates in the field's format.
    QString Texto(int pCampo) const;

    // Index among all rows of the set, in insertion order; -1 for no row.
    int Indice() const { return FLinha; }

private:
    const TClientDataSet* FDados;
    int FLinha;
};

using TCalculo = std::function<QVariant(const TLinha&)>;
using TFiltro = std::function<bool(const TLinha&)>;

struct TCampoDataSet {
    QString Nome;
    TTipoCampo Tipo = TTipoCampo::Texto;
    QString Rotulo;   // display label; the name when never set
    bool Visivel = true;
    int Tamanho = 0;  // text fields keep at most this many characters; 0 = no limit
    QString Formato;  // display format of dates and times ("dd/MM/yy"); empty = regional
    TCalculo Calculo; // set for calculated fields, evaluated on every read
    bool Definido = true; // defined by code; false for fields taken from a packet

    bool Calculado() const { return bool(Calculo); }
};

// The in-memory data set behind grids, reports and list operations: fields,
// rows kept in insertion order, and a view of them (filter, detail link and
// index order) that navigation, aggregates and grids see.
class TClientDataSet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString IndexFieldNames READ IndexFieldNames WRITE SetIndexFieldNames)
    Q_PROPERTY(bool Filtrado READ Filtrado WRITE DefinirFiltrado)

public:
    explicit TClientDataSet(QObject* pPai = nullptr);
    ~TClientDataSet() override;

    // Fields. Names are compared without regard to case.
    void AdicionarCampo(const QString& pNome, TTipoCampo pTipo, int pTamanho = 0);
    void AdicionarCampoCalculado(const QString& pNome, TTipoCampo pTipo, TCalculo pCalculo);
    void DefinirRotulo(const QString& pCampo, const QString& pRotulo);
    void DefinirVisivel(const QString& pCampo, bool pVisivel);
    void DefinirFormato(const QString& pCampo, const QString& pFormato);
    const std::vector<TCampoDataSet>& Campos() const { return FCampos; }
    const TCampoDataSet& Campo(int pIndice) const { return FCampos.at(size_t(pIndice)); }
    int IndiceCampo(const QString& pNome) const;  // -1 when absent

    // Opening and closing. Closing drops the rows and the fields that came
    // from a packet; fields defined by code stay.
    void CriarDataSet();
    void CarregarPacote(const TPacoteDados& pPacote);
    void Fechar();
    bool Ativo() const { return FAtivo; }

    // All rows, in insertion order, stored fields only, whatever the view.
    TPacoteDados Pacote() const;

    // Row changes. New and edited values are converted to the field's type.
    void Adicionar(const std::vector<std::pair<QString, QVariant>>& pValores = {});
    void Editar(const QString& pCampo, const QVariant& pValor);
    void Excluir();
    void Esvaziar();

    // Sort order: field names separated by ";", each ascending, stable.
    QString IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString& pNomes);

    void DefinirFiltro(TFiltro pFiltro);
    void DefinirFiltrado(bool pFiltrado);
    bool Filtrado() const { return FFiltrado; }

    // Shows only the rows whose pCampoDetalhe equals pCampoMestre of the
    // master's current row; nullptr removes the link.
    void DefinirMestre(TClientDataSet* pMestre, const QString& pCampoMestre,
                       const QString& pCampoDetalhe);
    TClientDataSet* Mestre() const { return FMestre; }

    // Aggregates over the rows in view; nulls are left out.
    double Soma(const QString& pCampo) const;
    int Contar(const QString& pCampo) const;
    QVariant Minimo(const QString& pCampo) const;
    QVariant Maximo(const QString& pCampo) const;

    // Navigation over the rows in view.
    int QuantidadeRegistros() const { return int(FVisiveis.size()); }
    bool Vazio() const { return FVisiveis.empty(); }
    int RegistroAtual() const { return FPosicao; }  // -1 when there is no row
    void IrPara(int pPosicao);
    void Primeiro();
    void Ultimo();
    void Proximo();
    void Anterior();
    bool Eof() const { return FEof; }
    bool Localizar(const QString& pCampo, const QVariant& pValor);

    // Every row, whatever the view (filter, detail link, order): TLinha(this, i)
    // for i below this reads them in insertion order.
    int QuantidadeLinhas() const { return int(FLinhas.size()); }

    // The row at a position of the view, or the current row.
    TLinha Linha(int pPosicao) const;
    TLinha LinhaAtual() const { return Linha(FPosicao); }

    // Fields of the current row.
    QVariant Valor(const QString& pCampo) const { return LinhaAtual().Valor(pCampo); }
    int AsInteger(const QString& pCampo) const { return LinhaAtual().AsInteger(pCampo); }
    qint64 AsInt64(const QString& pCampo) const { return LinhaAtual().AsInt64(pCampo); }
    double AsFloat(const QString& pCampo) const { return LinhaAtual().AsFloat(pCampo); }
    bool AsBoolean(const QString& pCampo) const { return LinhaAtual().AsBoolean(pCampo); }
    QString AsString(const QString& pCampo) const { return LinhaAtual().AsString(pCampo); }
    QDateTime AsDateTime(const QString& pCampo) const { return LinhaAtual().AsDateTime(pCampo); }

    // The day zero of the date scale: what a null date reads as.
    static QDateTime DataZero();

signals:
    // Around any change of the rows in view, their order or the fields: views
    // rebuild between the two.
    void AntesDeAlterar();
    void DadosAlterados();
    // Values of the row at this position changed and it stayed where it was.
    void LinhaAlterada(int pPosicao);
    // The current row moved, or its values may have changed.
    void RegistroAtualAlterado();

private:
    friend class TLinha;

    int IndiceCampoObrigatorio(const QString& pNome) const;
    void VerificarAtivo() const;
    QVariant ValorBruto(int pLinha, int pCampo) const;
    void IncluirCampo(TCampoDataSet pCampo);
    void RemoverCamposDoPacote();
    void IndexarNomes();
    QVariant Extremo(const QString& pCampo, int pSinal) const;

    template <typename F>
    void Alterar(F&& pMudanca, int pLinhaPreferida);
    int LinhaAtualSubjacente() const;
    void Reconstruir(int pLinhaPreferida);
    bool NaVisao(int pLinha, int pCampoDetalhe) const;
    std::vector<int> CamposDoIndice() const;
    void OrdenarVisao();
    bool EdicaoPodeMoverLinha(int pCampo) const;
    void LerChaveMestre(bool& pTemLinha, QVariant& pChave) const;
    void SeguirMestre();
    void MoverPara(int pPosicao, bool pEof);

    std::vector<TCampoDataSet> FCampos;
    QHash<QString, int> FIndiceNomes;
    std::vector<std::vector<QVariant>> FLinhas;
    std::vector<int> FVisiveis;  // indices into FLinhas, in view order
    int FPosicao = -1;
    bool FEof = true;
    bool FAtivo = false;

    QString FIndexFieldNames;
    TFiltro FFiltro;
    bool FFiltrado = false;

    QPointer<TClientDataSet> FMestre;
    QString FCampoMestre;
    QString FCampoDetalhe;
    bool FMestreTemLinha = false;
    QVariant FChaveMestre;
    QList<QMetaObject::Connection> FConexoesMestre;
};
