#pragma once
#include "domain/uTPadrao.h"
#include "domain/uTUsuarioPerfil.h"
#include "domain/uTUsuarioStatus.h"
#include "infra/uPacoteDados.h"

#include <memory>

// A user of the warehouse system, loaded with profile, status and the
// functions granted to the profile or to the user personally. The password is
// held in plain text once loaded; it is stored scrambled.
class TUsuario : public TPadrao {
public:
    TUsuario();
    ~TUsuario() override;

    // A new user owned by the caller; raises "Usuário não encontrado!" when no
    // user has the code, or its profile or status row is missing.
    static std::unique_ptr<TUsuario> PegarUsuario(int pCodigo);
    // Users whose code and name match (blank: any); the name may stand
    // anywhere. The password is not part of the result.
    static TPacoteDados Pesquisar(const QString& pCodigo, const QString& pNome);
    // Stores the new password, scrambled.
    static void AlterarSenha(int pCodigo, const QString& pNovaSenha);
    // "Servidor: server / database", the server's version, level and edition,
    // one per line (CR LF).
    static QString ServerBD();

    // May this user, with this password, use the module? Raises the refusal:
    // wrong password, inactive user, module not granted, in that order.
    void ValidarAcesso(int pCodigoModulo, const QString& pSenha) const;
    bool TemFuncao(int pCodigoFuncao) const;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& p) { FNome = p; }
    QString Senha() const { return FSenha; }
    void SetSenha(const QString& p) { FSenha = p; }
    TUsuarioStatus* Status() const { return FStatus.get(); }
    void SetStatus(std::unique_ptr<TUsuarioStatus> p);
    TUsuarioPerfil* Perfil() const { return FPerfil.get(); }
    void SetPerfil(std::unique_ptr<TUsuarioPerfil> p);
    // Rows (cdFuncao, nmFuncao).
    const TPacoteDados& Funcoes() const { return FFuncoes; }

private:
    void CarregarFuncoes();

    int FCodigo = 0;
    QString FNome;
    QString FSenha;
    std::unique_ptr<TUsuarioStatus> FStatus;
    std::unique_ptr<TUsuarioPerfil> FPerfil;
    TPacoteDados FFuncoes;
};
