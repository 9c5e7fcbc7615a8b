#include "domain/data/uDmUsuario.h"

#include "infra/uDialeto.h"
#include "infra/uDmPrincipal.h"

TdmUsuario* dmUsuario = nullptr;

TdmUsuario::TdmUsuario()
    : TDataModule(QStringLiteral("dmUsuario")),
      // Users without a profile or status row are never found. The password
      // stays out of the search: nobody needs it before logging in.
      // The code is compared as text (LIKE): PostgreSQL has no LIKE on numbers.
      qryPesquisar(QStringLiteral("qryPesquisar"),
                   [](const TDialeto& d) {
                       return QStringLiteral("select usu.cdUsuario, usu.nmUsuario, usu.cdPerfil, per.nmPerfil, "
                                             "usu.cdUsuarioStatus, sta.nmUsuarioStatus "
                                             "from tbUsuario usu "
                                             "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
                                             "inner join tbUsuarioStatus sta on sta.cdUsuarioStatus = usu.cdUsuarioStatus "
                                             "where %1     like :pCdUsuario "
                                             "and usu.nmUsuario like :pNmUsuario")
                           .arg(d.ParaTexto(QStringLiteral("usu.cdUsuario")));
                   }),
      qryPegarSenha(QStringLiteral("qryPegarSenha"),
                    QStringLiteral("select Senha from tbUsuario where cdUsuario = :pCdUsuario")),
      // The profile's functions and the user's own, each listed once.
      qryListarFuncoes(QStringLiteral("qryListarFuncoes"),
                       QStringLiteral("select fun.cdFuncao, fun.nmFuncao "
                                      "from tbUsuario usu "
                                      "inner join tbUsuarioPerfil per on per.cdPerfil = usu.cdPerfil "
                                      "inner join tbUsuarioPerfilFuncao pfu on pfu.cdPerfil = per.cdPerfil "
                                      "inner join tbFuncao fun on fun.cdFuncao = pfu.cdFuncao "
                                      "where usu.cdUsuario = :pCdUsuario "
                                      "union "
                                      "select fun.cdFuncao, fun.nmFuncao "
                                      "from tbUsuarioFuncao ufu "
                                      "inner join tbFuncao fun on fun.cdFuncao = ufu.cdFuncao "
                                      "where ufu.cdUsuario = :pCdUsuario")),
      qryValidarModulo(QStringLiteral("qryValidarModulo"),
                       QStringLiteral("select cdModulo from tbUsuarioModulo "
                                      "where cdUsuario = :pCdUsuario and cdModulo = :pCdModulo "
                                      "union "
                                      "select pmo.cdModulo from tbUsuarioPerfilModulo pmo "
                                      "inner join tbUsuario usu on usu.cdPerfil = pmo.cdPerfil "
                                      "where usu.cdUsuario = :pCdUsuario and pmo.cdModulo = :pCdModulo")),
      qryAlterarSenha(QStringLiteral("qryAlterarSenha"),
                      QStringLiteral("update tbUsuario set Senha = :pNovaSenha where cdUsuario = :pCdUsuario")),
      QryVersaoBD(QStringLiteral("QryVersaoBD"), [](const TDialeto& d) {
          return QStringLiteral("SELECT %1 Versao, %2 Nivel, %3 Edicao")
              .arg(d.VersaoServidor(), d.NivelServidor(), d.EdicaoServidor());
      })
{
}

QString TdmUsuario::ServerBD() const
{
    return dmPrincipal->NomeServidor() + QStringLiteral(" / ") + dmPrincipal->NomeBanco();
}
