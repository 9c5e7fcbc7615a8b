#pragma once

// The stored codes the station compares and writes, each named once. The
// values are rows of the code tables the warehouse's other programs share
// (db/codigos.sql): a value changes here only with its row there.

// Volume statuses (tbSaidaVolumeStatus). Codes above 100 belong to the
// re-check cycle: they are kept in the volume's history, never as its status.
enum TStatusVolume {
    svProcessado = 1,
    svEtiquetaImpressa = 2,
    svEmSeparacao = 3,
    svSeparado = 4,
    svEmConferencia = 5,
    svConferido = 6,
    svRegistradoExpedicao = 7,
    svCarregado = 8,
    svEmTransito = 9,
    svEntregue = 10,
    svCancelado = 11,
    svEmReconferencia = 101,
    svReconferido = 102,
};

// Order statuses (tbSaidaStatus), derived from the statuses of its volumes.
enum TStatusSaida {
    ssAguardando = 1,
    ssImpresso = 2,
    ssEmOperacao = 3,
    ssEmExpedicao = 4,
    ssFinalizado = 5,
    ssCancelado = 6,
};

// Order types (tbSaidaTipo).
enum TTipoSaida { tsNormal = 1, tsCrossDocking = 2 };

// Box statuses (tbCaixaStatus).
enum TStatusCaixa {
    scDisponivel = 1,
    scOcupada = 2,
    scNaLoja = 3,
    scRetiradaCirculacao = 4,
    scEmTransito = 5,
};

// Box types (tbCaixaTipo): only the closed case, the product's own sealed
// carton, has a fixed code; the others are the site's own.
enum TTipoCaixa { tcCaixaFechada = 0 };

// Stock types (tbEstoqueTipo).
enum TTipoEstoque {
    etAreaEspera = 1,
    etCrossDocking = 2,
    etSegregado = 3,
    etArmazenagem = 4,
    etExpedicao = 5,
};

// Reservation reasons (tbEstoqueReservaMotivo).
enum TMotivoReserva { mrVolumeSaida = 1, mrRessuprimentoPicking = 2, mrInventario = 3 };

// Divergence types found by checking (tbErroTipo).
enum TTipoErro { erProdutoPendente = 1, erQuantidadeAcima = 2, erProdutoNaoPertence = 3 };

// User statuses (tbUsuarioStatus).
enum TStatusUsuario { suAtivo = 1, suInativo = 2 };

// Address types (tbEnderecoTipo).
enum TTipoEndereco { enPicking = 1, enPallet = 2 };

// Product controls (tbProdutoControle, the site's own table): the station
// knows only the controlled medicine, whose lots are fixed.
enum TControleProduto { cpLoteFixo = 3 };

// The station's module (TbModulo).
enum TModulo { mdConferencia = 7 };

// Functions (tbFuncao): the rights the station asks for and the function of
// its audit records.
enum TFuncao {
    fnConfigurarEstacao = 11,
    fnAlterarStatusVolume = 30,
    fnConferirSaida = 39,
    fnReiniciarConferenciaOutroUsuario = 40,
    fnReconferirVolume = 41,
    fnInformarQuantidade = 42,
    fnFinalizarComPendencias = 43,
    fnLacresDiferentesTipoCaixa = 45,
    fnConferirSemVincularCaixa = 59,
};
