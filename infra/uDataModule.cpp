#include "infra/uDataModule.h"

namespace {
// The module whose constructor is running: its members are built right after
// the base class, so they find it here.
thread_local TDataModule* gEmCriacao = nullptr;
}  // namespace

TDataModule::TDataModule(QString pNome) : FNome(std::move(pNome)) { gEmCriacao = this; }

TDataModule::~TDataModule()
{
    if (gEmCriacao == this)
        gEmCriacao = nullptr;
}

void TDataModule::EncerrarCriacao() { gEmCriacao = nullptr; }

void TDataModule::RegistrarConsulta(const TQuery* pConsulta)
{
    if (gEmCriacao)
        gEmCriacao->FConsultas.push_back(pConsulta);
}
