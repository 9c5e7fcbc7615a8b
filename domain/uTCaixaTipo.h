#pragma once
#include "domain/uTCaixaTipoStatus.h"
#include "domain/uTPadrao.h"

#include <memory>

// A box type: whether its boxes are tracked one by one and how many seals a
// box takes. Type 0 is the closed case, looked up like any other.
class TQuery;

class TCaixaTipo : public TPadrao {
public:
    TCaixaTipo();

    // The type by code; raises "Código do Tipo de Caixa não encontrado!" (and
    // logs it).
    static std::unique_ptr<TCaixaTipo> PegarTipoCaixa(int pCodigo);
    // The box type of the current row of a statement that reads it with the
    // columns of qryPegarTipoCaixa (a volume read with its box type).
    static std::unique_ptr<TCaixaTipo> DaLinha(const TQuery& pQuery);

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }
    // Dimensions, stored and loaded only, in the installation's units.
    int Altura() const { return FAltura; }
    void SetAltura(int p) { FAltura = p; }
    int Largura() const { return FLargura; }
    void SetLargura(int p) { FLargura = p; }
    int Comprimento() const { return FComprimento; }
    void SetComprimento(int p) { FComprimento = p; }
    int Volume() const { return FVolume; }
    void SetVolume(int p) { FVolume = p; }
    int Aproveitamento() const { return FAproveitamento; }
    void SetAproveitamento(int p) { FAproveitamento = p; }
    int Peso() const { return FPeso; }
    void SetPeso(int p) { FPeso = p; }
    int Capacidade() const { return FCapacidade; }
    void SetCapacidade(int p) { FCapacidade = p; }
    // Seals a box of this type takes; 0 or less: none are asked for.
    int QtdLacre() const { return FQtdLacre; }
    void SetQtdLacre(int p) { FQtdLacre = p; }
    // The value of one box, kept to 4 decimal places.
    double ValorUnitario() const { return FValorUnitario; }
    void SetValorUnitario(double p);
    // True: a volume of this type is linked to a numbered box when its check starts.
    bool Rastrear() const { return FRastrear; }
    void SetRastrear(bool p) { FRastrear = p; }
    TCaixaTipoStatus* Status() const { return FStatus.get(); }
    void SetStatus(std::unique_ptr<TCaixaTipoStatus> pStatus) { FStatus = std::move(pStatus); }

private:
    int FCodigo = 0;
    QString FNome;
    int FAltura = 0;
    int FLargura = 0;
    int FComprimento = 0;
    int FVolume = 0;
    int FAproveitamento = 0;
    int FPeso = 0;
    int FCapacidade = 0;
    int FQtdLacre = 0;
    double FValorUnitario = 0;
    bool FRastrear = false;
    std::unique_ptr<TCaixaTipoStatus> FStatus;
};
