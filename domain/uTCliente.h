#pragma once
#include "domain/uTPadrao.h"
#include "domain/uTRota.h"

#include <memory>

// The customer of an outbound order, with its delivery route.
class TCliente : public TPadrao {
public:
    TCliente();

    // The customer by code. A negative code asks for the customer with its
    // data hidden: code 0 and name "DADOS DO CLIENTE OCULTOS", but the real
    // route. Raises "Código do Cliente não encontrado!" (and logs it).
    static std::unique_ptr<TCliente> PegarCliente(int pCodigo);

    int Codigo() const { return FCodigo; }
    void SetCodigo(int pCodigo) { FCodigo = pCodigo; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& pNome) { FNome = pNome; }
    // 0 when the customer has no route.
    int CodigoRota() const { return FCodigoRota; }
    // Loaded on first use; route 0 is looked up like any other, so a
    // customer without a route fails with the route lookup's message.
    TRota* Rota();
    void SetRota(std::unique_ptr<TRota> pRota);

private:
    int FCodigo = 0;
    QString FNome;
    int FCodigoRota = 0;
    std::unique_ptr<TRota> FRota;
};
