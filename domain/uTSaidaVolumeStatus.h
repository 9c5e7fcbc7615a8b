#pragma once
#include "domain/uTPadraoCodigoNome.h"

#include <memory>

// A status a volume can be in (tbSaidaVolumeStatus).
class TSaidaVolumeStatus : public TPadraoCodigoNome {
public:
    explicit TSaidaVolumeStatus(int pCodigo = 0, const QString& pNome = QString())
        : TPadraoCodigoNome("TSaidaVolumeStatus", pCodigo, pNome)
    {
    }

    // Raises "Código do Status do Volume inválido!" for an unknown code.
    static std::unique_ptr<TSaidaVolumeStatus> PegarStatus(int pCodigo);
};
