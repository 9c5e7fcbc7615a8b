#pragma once
#include "infra/uDataModule.h"
#include "infra/uQuery.h"

// Statements of users, their modules and profile functions.
class TdmUsuario : public TDataModule {
public:
    TdmUsuario();

    // Server and database names of the primary connection, joined by " / ".
    QString ServerBD() const;

    TQuery qryPesquisar;
    TQuery qryPegarSenha;
    TQuery qryListarFuncoes;
    TQuery qryValidarModulo;
    TQuery qryAlterarSenha;
    TQuery QryVersaoBD;
};

extern TdmUsuario* dmUsuario;
