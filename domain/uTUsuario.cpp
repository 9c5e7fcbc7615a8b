#include "domain/uTUsuario.h"

#include "domain/data/uDmUsuario.h"
#include "domain/uCodigos.h"
#include "infra/uErro.h"
#include "infra/uFuncoes.h"

namespace {
const QString kNaoEncontrado = QStringLiteral("Usuário não encontrado!");

QString OuCoringa(const QString& pTexto) { return pTexto.trimmed().isEmpty() ? QStringLiteral("%") : pTexto; }
}  // namespace

TUsuario::TUsuario() : TPadrao("TUsuario"), FStatus(std::make_unique<TUsuarioStatus>()) {}

TUsuario::~TUsuario() = default;

void TUsuario::SetStatus(std::unique_ptr<TUsuarioStatus> p)
{
    if (p.get() != FStatus.get())
        FStatus = std::move(p);
}

void TUsuario::SetPerfil(std::unique_ptr<TUsuarioPerfil> p)
{
    if (p.get() != FPerfil.get())
        FPerfil = std::move(p);
}

TPacoteDados TUsuario::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    auto q = dmUsuario->qryPesquisar.Usar();
    q->Param(QStringLiteral("pCdUsuario"), OuCoringa(pCodigo))
        .Param(QStringLiteral("pNmUsuario"), QLatin1Char('%') + OuCoringa(pNome) + QLatin1Char('%'));
    q->Abrir();
    TPacoteDados pacote = q->Pacote();
    return pacote;
}

std::unique_ptr<TUsuario> TUsuario::PegarUsuario(int pCodigo)
{
    std::unique_ptr<TUsuario> usuario;
    ComMesmaMensagem([&] {
        const TPacoteDados pacote = Pesquisar(QString::number(pCodigo), QString());
        if (pacote.Linhas.empty())
            FalharBusca("TUsuario", kNaoEncontrado);
        const auto& linha = pacote.Linhas.front();
        auto valor = [&](const char* pCampo) { return linha.at(size_t(pacote.IndiceColuna(QLatin1String(pCampo)))); };

        usuario = std::make_unique<TUsuario>();
        usuario->SetCodigo(valor("cdUsuario").toInt());
        usuario->SetNome(valor("nmUsuario").toString());
        usuario->SetPerfil(std::make_unique<TUsuarioPerfil>(valor("cdPerfil").toInt(), valor("nmPerfil").toString()));
        usuario->Status()->SetCodigo(valor("cdUsuarioStatus").toInt());
        usuario->Status()->SetNome(valor("nmUsuarioStatus").toString());

        {
            auto q = dmUsuario->qryPegarSenha.Usar();
            q->Param(QStringLiteral("pCdUsuario"), pCodigo);
            q->Abrir();
            usuario->SetSenha(EmbaralharTexto(q->Campo(QStringLiteral("Senha")).AsString()));
        }

        usuario->CarregarFuncoes();
    });
    return usuario;
}

void TUsuario::CarregarFuncoes()
{
    auto q = dmUsuario->qryListarFuncoes.Usar();
    q->Param(QStringLiteral("pCdUsuario"), FCodigo);
    q->Abrir();
    FFuncoes = q->Pacote();
}

bool TUsuario::TemFuncao(int pCodigoFuncao) const
{
    const int coluna = FFuncoes.IndiceColuna(QStringLiteral("cdFuncao"));
    if (coluna < 0)
        return false;
    for (const auto& linha : FFuncoes.Linhas)
        if (linha.at(size_t(coluna)).toInt() == pCodigoFuncao)
            return true;
    return false;
}

void TUsuario::ValidarAcesso(int pCodigoModulo, const QString& pSenha) const
{
    if (pSenha != FSenha)
        throw EErro(QStringLiteral("Senha inválida!"));
    if (FStatus->Codigo() == suInativo)
        throw EErro(QStringLiteral("Usuário inativo!\rO usuário informado está com o seu acesso inativado!"));

    auto q = dmUsuario->qryValidarModulo.Usar();
    q->Param(QStringLiteral("pCdUsuario"), FCodigo).Param(QStringLiteral("pCdModulo"), pCodigoModulo);
    q->Abrir();
    if (q->Eof())
        throw EErro(QStringLiteral("Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."));
}

void TUsuario::AlterarSenha(int pCodigo, const QString& pNovaSenha)
{
    auto q = dmUsuario->qryAlterarSenha.Usar();
    q->Param(QStringLiteral("pNovaSenha"), EmbaralharTexto(pNovaSenha)).Param(QStringLiteral("pCdUsuario"), pCodigo);
    q->Executar();
    // A user removed meanwhile must not be told the change succeeded. SQL
    // Server sends no count of changed rows (NOCOUNT), so the row is read back.
    auto gravada = dmUsuario->qryPegarSenha.Usar();
    gravada->Param(QStringLiteral("pCdUsuario"), pCodigo);
    gravada->Abrir();
    if (gravada->Eof())
        FalharBusca("TUsuario", kNaoEncontrado);
}

QString TUsuario::ServerBD()
{
    auto q = dmUsuario->QryVersaoBD.Usar();
    q->Abrir();
    const QString quebra = QStringLiteral("\r\n");
    const QString texto = QStringLiteral("Servidor: ") + dmUsuario->ServerBD() + quebra
                          + q->Campo(QStringLiteral("Versao")).AsString() + quebra
                          + q->Campo(QStringLiteral("Nivel")).AsString() + QStringLiteral("  ")
                          + q->Campo(QStringLiteral("Edicao")).AsString();
    return texto;
}
