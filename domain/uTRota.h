#pragma once
#include "domain/uTPadrao.h"
#include "domain/uTRotaStatus.h"

#include <memory>

// A delivery route. The station reads only its code (for display); the box
// type, driver and truck are kept as codes.
class TRota : public TPadrao {
public:
    TRota();

    // The route by code; raises "Código da Rota não encontrado!".
    static std::unique_ptr<TRota> PegarRota(int pCodigo);

    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    // The code the route had when it was loaded; 0 for a new route.
    int CodigoAnterior() const { return FCodigoAnterior; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }
    TRotaStatus* Status() const { return FStatus.get(); }
    void SetStatus(std::unique_ptr<TRotaStatus> pStatus) { FStatus = std::move(pStatus); }
    int CodigoTipoCaixa() const { return FCodigoTipoCaixa; }
    void SetCodigoTipoCaixa(int pCodigo) { FCodigoTipoCaixa = pCodigo; }
    int CodigoMotorista() const { return FCodigoMotorista; }
    void SetCodigoMotorista(int pCodigo) { FCodigoMotorista = pCodigo; }
    int CodigoCaminhao() const { return FCodigoCaminhao; }
    void SetCodigoCaminhao(int pCodigo) { FCodigoCaminhao = pCodigo; }

private:
    int FCodigo = 0;
    int FCodigoAnterior = 0;
    QString FNome;
    std::unique_ptr<TRotaStatus> FStatus;
    int FCodigoTipoCaixa = 0;
    int FCodigoMotorista = 0;
    int FCodigoCaminhao = 0;
};
