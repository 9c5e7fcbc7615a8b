#include "domain/uCodigos.h"
#include "tests/fixtures/banco/uBancoTeste.h"

// Every named code stands in its code table with the name the rows give it:
// a code renumbered or removed in db/codigos.sql fails here, not at a site.
class Codigos : public TBancoTeste {};

TEST_F(Codigos, CadaNomeTemSuaLinhaNaTabelaDeCodigos)
{
    struct TCaso {
        const char* Tabela;
        const char* Coluna;
        const char* ColunaNome;
        int Codigo;
        const char* Nome;
    };
    const TCaso casos[] = {
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svProcessado, "Processado"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svEtiquetaImpressa, "Etiqueta Impressa"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svEmSeparacao, "Em Separação"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svSeparado, "Separado"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svEmConferencia, "Em Conferência"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svConferido, "Conferido"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svRegistradoExpedicao, "Registrado na Expedição"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svCarregado, "Carregado"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svEmTransito, "Em Trânsito"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svEntregue, "Entregue"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svCancelado, "Cancelado"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svEmReconferencia, "Em Reconferência"},
        {"tbSaidaVolumeStatus", "cdVolumeStatus", "nmVolumeStatus", svReconferido, "Reconferido"},
        {"tbSaidaStatus", "cdSaidaStatus", "nmSaidaStatus", ssAguardando, "Aguardando"},
        {"tbSaidaStatus", "cdSaidaStatus", "nmSaidaStatus", ssImpresso, "Impresso"},
        {"tbSaidaStatus", "cdSaidaStatus", "nmSaidaStatus", ssEmOperacao, "Em Operação"},
        {"tbSaidaStatus", "cdSaidaStatus", "nmSaidaStatus", ssEmExpedicao, "Em Expedição"},
        {"tbSaidaStatus", "cdSaidaStatus", "nmSaidaStatus", ssFinalizado, "Finalizado"},
        {"tbSaidaStatus", "cdSaidaStatus", "nmSaidaStatus", ssCancelado, "Cancelado"},
        {"tbSaidaTipo", "cdSaidaTipo", "nmSaidaTipo", tsNormal, "Normal"},
        {"tbSaidaTipo", "cdSaidaTipo", "nmSaidaTipo", tsCrossDocking, "Cross-Docking"},
        {"tbCaixaStatus", "cdCaixaStatus", "nmCaixaStatus", scDisponivel, "Disponível"},
        {"tbCaixaStatus", "cdCaixaStatus", "nmCaixaStatus", scOcupada, "Ocupada"},
        {"tbCaixaStatus", "cdCaixaStatus", "nmCaixaStatus", scNaLoja, "Na Loja"},
        {"tbCaixaStatus", "cdCaixaStatus", "nmCaixaStatus", scRetiradaCirculacao, "Retirada de Circulação"},
        {"tbCaixaStatus", "cdCaixaStatus", "nmCaixaStatus", scEmTransito, "Em Trânsito"},
        {"tbCaixaTipo", "cdCaixaTipo", "nmCaixaTipo", tcCaixaFechada, nullptr},
        {"tbEstoqueTipo", "cdEstoqueTipo", "nmEstoqueTipo", etAreaEspera, "Área de Espera"},
        {"tbEstoqueTipo", "cdEstoqueTipo", "nmEstoqueTipo", etCrossDocking, "Cross-Docking"},
        {"tbEstoqueTipo", "cdEstoqueTipo", "nmEstoqueTipo", etSegregado, "Segregado"},
        {"tbEstoqueTipo", "cdEstoqueTipo", "nmEstoqueTipo", etArmazenagem, "Armazenagem"},
        {"tbEstoqueTipo", "cdEstoqueTipo", "nmEstoqueTipo", etExpedicao, "Expedição"},
        {"tbEstoqueReservaMotivo", "cdReservaMotivo", "nmReservaMotivo", mrVolumeSaida, "Volume de Saída"},
        {"tbEstoqueReservaMotivo", "cdReservaMotivo", "nmReservaMotivo", mrRessuprimentoPicking, "Ressuprimento de Picking"},
        {"tbEstoqueReservaMotivo", "cdReservaMotivo", "nmReservaMotivo", mrInventario, "Inventário"},
        {"tbErroTipo", "cdErroTipo", "nmErroTipo", erProdutoPendente, "Produto Pendente"},
        {"tbErroTipo", "cdErroTipo", "nmErroTipo", erQuantidadeAcima, "Quantidade Acima da Solicitada"},
        {"tbErroTipo", "cdErroTipo", "nmErroTipo", erProdutoNaoPertence, "Produto Não Pertence ao Volume"},
        {"tbUsuarioStatus", "cdUsuarioStatus", "nmUsuarioStatus", suAtivo, "Ativo"},
        {"tbUsuarioStatus", "cdUsuarioStatus", "nmUsuarioStatus", suInativo, "Inativo"},
        {"tbEnderecoTipo", "cdEnderecoTipo", "nmEnderecoTipo", enPicking, "Picking"},
        {"tbEnderecoTipo", "cdEnderecoTipo", "nmEnderecoTipo", enPallet, "Pallet"},
        {"TbModulo", "cdModulo", "nmModulo", mdConferencia, "Conferencia"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnConfigurarEstacao, "Configurar Estação"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnAlterarStatusVolume, "Alterar Status do Volume"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnConferirSaida, "Conferir Saída"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnReiniciarConferenciaOutroUsuario, "Reiniciar Conferência Iniciada por Outro Usuário"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnReconferirVolume, "Reconferir Volume"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnInformarQuantidade, "Informar Quantidade na Conferência"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnFinalizarComPendencias, "Finalizar Conferência com Pendências"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnLacresDiferentesTipoCaixa, "Vincular Quantidade de Lacres Diferente do Tipo de Caixa"},
        {"tbFuncao", "cdFuncao", "nmFuncao", fnConferirSemVincularCaixa, "Conferir Volume sem Vincular Caixa"},
    };
    for (const TCaso& c : casos) {
        const QString sql = QStringLiteral("select count(*) from %1 where %2 = %3")
                                .arg(QLatin1String(c.Tabela), QLatin1String(c.Coluna))
                                .arg(c.Codigo);
        EXPECT_EQ(Contar(sql), 1) << c.Tabela << " " << c.Codigo;
        if (c.Nome) {
            const std::string nome = Valor(QStringLiteral("select %1 from %2 where %3 = %4")
                                           .arg(QLatin1String(c.ColunaNome), QLatin1String(c.Tabela),
                                                QLatin1String(c.Coluna))
                                           .arg(c.Codigo))
                                     .toString()
                                     .toStdString();
            EXPECT_EQ(nome, c.Nome) << c.Tabela << " " << c.Codigo;
        }
    }
}
