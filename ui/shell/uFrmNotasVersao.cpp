#include "ui/shell/uFrmNotasVersao.h"

TFrmNotasVersao::TFrmNotasVersao(QWidget* pPai) : TFrmNotasVersaoPadrao(pPai)
{
    const struct {
        const char* Versao;
        const char* Data;
        const char* Notas;
    } versoes[] = {
        {"3.3.0.0", "13/12/2026",
         "  1 - Melhoria: Estação: o programa roda em Windows e Linux, com o banco SQL Server da empresa ou com um "
         "banco SQLite embutido para demonstração e instalações de um só local.\r"
         "  2 - Melhoria: Login: a notificação de boas-vindas usa a área de notificação do sistema onde ela existir.\r"
         "  3 - Melhoria: Configurar Estação: a senha padrão, a chave das senhas e o endereço do fabricante ficam no "
         "arquivo D8EDO.ini.\r"
         "  4 - Melhoria: Ajuda: a tecla F1 abre a página de ajuda no navegador.\r"
         "  5 - Correção: Login: alterar o código depois de carregar um usuário descarta o usuário carregado, "
         "evitando o acesso com outro usuário.\r"
         "  6 - Correção: Alterar Senha: a senha de um usuário que não existe mais não é dada como alterada."},
        {"3.2.2.5", "05/03/2021",
         "  1 - BUG: Reconferência: Bloqueda (Re)Conferência pelo mesmo usuário anterior, evitando processo após "
         "leitura da etiqueta acidentalmente."},
        {"3.2.2.4", "11/01/2020", ""},
        {"3.2.2.3", "28/12/2020", ""},
        {"3.2.2.2", "11/08/2020",
         "  1 - Melhoria: Reconferência: Quando a reconferência é interrompida, o WMS não dar possibilidade "
         "continuidade, obrigando o cancelamento do volume."},
        {"3.2.2.1", "11/05/2020", ""},
        {"3.2.2.0", "07/02/2020", ""},
        {"3.2.1.0", "05/08/2019", ""},
        {"3.2.0.0", "06/05/2019",
         "   1 - Correção: Vincular Lacre, o núme do lacre será composto apenas por número, evitando assim "
         "incompatibilidade com o módulo gestão."},
        {"3.1.0.4", "16/08/2018", ""},
    };
    for (const auto& v : versoes) {
        Versao << QLatin1String(v.Versao);
        DtLiberacao << QLatin1String(v.Data);
        Notas << QString::fromUtf8(v.Notas);
    }
    CarregarVersoes();
}
