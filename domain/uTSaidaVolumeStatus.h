#pragma once
#include "domain/uTPadrao.h"

#include <memory>

// A status a volume can be in (tbSaidaVolumeStatus).
class TSaidaVolumeStatus : public TPadrao {
public:
    TSaidaVolumeStatus() : TPadrao("TSaidaVolumeStatus") {}

    // Raises "Código do Status do Volume inválido!" for an unknown code.
    static std::unique_ptr<TSaidaVolumeStatus> PegarStatus(int pCodigo);

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }

private:
    int FCodigo = 0;
    QString FNome;
};
