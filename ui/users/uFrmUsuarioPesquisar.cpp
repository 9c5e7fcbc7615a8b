#include "ui/users/uFrmUsuarioPesquisar.h"

#include "domain/uTUsuario.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

TfrmUsuarioPesquisar::TfrmUsuarioPesquisar(QWidget* pPai) : TfrmPadraoPesquisar(pPai)
{
    setWindowTitle(QStringLiteral("Pesquisar Usuário"));
    cbbPesquisar->addItem(QStringLiteral("Nome"));
    // The grid's columns, in this order; the codes behind the names are
    // carried but not shown.
    const struct {
        const char* Nome;
        TTipoCampo Tipo;
        const char* Rotulo;
    } campos[] = {
        {"cdUsuario", TTipoCampo::Inteiro, "Código"},         {"nmUsuario", TTipoCampo::Texto, "Usuário"},
        {"nmUsuarioStatus", TTipoCampo::Texto, "Status"},     {"nmPerfil", TTipoCampo::Texto, "Perfil"},
        {"cdUsuarioStatus", TTipoCampo::Inteiro, nullptr},    {"cdPerfil", TTipoCampo::Inteiro, nullptr},
    };
    for (const auto& c : campos) {
        const QString nome = QLatin1String(c.Nome);
        cdsPesquisar.AdicionarCampo(nome, c.Tipo);
        if (c.Rotulo)
            cdsPesquisar.DefinirRotulo(nome, QString::fromUtf8(c.Rotulo));
        else
            cdsPesquisar.DefinirVisivel(nome, false);
    }
    Preparar();
    resize(600, 360);
}

void TfrmUsuarioPesquisar::PesquisarRegistros()
{
    cdsPesquisar.Fechar();
    cdsPesquisar.CarregarPacote(TUsuario::Pesquisar(QString(), edtPesquisar->text()));
}
