#pragma once
#include "infra/uPacoteDados.h"
#include "tests/corrida/uDiarioCorrida.h"

#include <QElapsedTimer>
#include <QMap>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>
#include <vector>

class TSaidaVolume;
class THistorico;

// A row of the checking screen's lot list, as the station read it.
struct TLinhaLote {
    qint64 Produto;
    int Lote, Tipo, Endereco, Solicitada, Conferida;
    QString Chave() const { return ChaveLote(Lote, Tipo, Endereco); }
};

// One station process of a race: connected to the shared database like the
// program, it drives the checking operations through the domain classes as
// the checking screen does (each operation in its own transaction, none
// around it), a seeded random mix until its time is up. It writes its
// events (see TEventoCorrida) and, at the end, its figures.
class TEstacaoCorrida {
public:
    TEstacaoCorrida(int pEstacao, quint32 pSemente, int pSegundos, const QString& pPasta);
    ~TEstacaoCorrida();
    // 0 when the station ran to its end (whatever it was refused).
    int Executar();

    static QString ArquivoEventos(const QString& pPasta, int pEstacao);
    static QString ArquivoFiguras(const QString& pPasta, int pEstacao);

private:
    enum TModo { Conferencia, Reconferencia };
    enum TDesfecho { Feito, Recusado, Incerto };
    // What a checking screen holds: the volume, its mode, the start this
    // station made on it, its box on opening, the lists it showed last, the
    // operator logged in on it.
    struct TTela {
        std::unique_ptr<TSaidaVolume> Volume;
        TModo Modo = Conferencia;
        qint64 Sessao = 0;
        qint64 CaixaNaAbertura = 0;
        std::vector<TLinhaLote> Lotes;
        int Usuario = 0;
    };
    // Sent back to a screen left open: not yet, at once, at once and likely
    // to scan, or at once to cancel it.
    enum TVolta { Esperar, Voltar, VoltarEContar, VoltarECancelar };

    void Passo();
    void Abrir();
    void AbrirVolume(qint64 pCodigo);
    void Iniciar(bool pReconferencia);
    void Conferir();
    void Contar(int pTipoLeitura);
    void AjustarLotes();
    void Cancelar();
    void Finalizar(bool pNovoVolume);
    bool VincularLacres();
    bool VincularCaixa(qint64 pCaixa);
    void RegistrarDivergencia(qint64 pProduto, int pTipo);
    void Observar(qint64 pVolume);
    qint64 CaixaAleatoria();
    // What a station tells the others through a file of the run's folder
    // (estacaoN.<pQue>), and what the others told.
    void Publicar(const QString& pQue, const QByteArray& pTexto);
    QList<QByteArray> PublicadosPorOutras(const QString& pQue) const;
    void PublicarAberto(qint64 pVolume);
    bool ListarLotes(std::vector<TLinhaLote>& pLotes);
    void TrocarTela(TTela& pTela);
    void VoltarATelaAntiga(TVolta pVolta);
    TVolta VoltaATelaAntiga();
    bool ConferenciaReiniciadaAtrasDaTelaAntiga();
    bool CaixaTrocadaAtrasDaTelaAntiga();
    // The codes the others told (volumes, boxes), each text split at spaces.
    std::vector<qint64> CodigosPublicadosPorOutras(const QString& pQue) const;
    QStringList LacresDeOutraEstacao(qint64& pIdadeMs);
    bool Rastreada();

    // Runs an operation, counts it and sorts out how it ended. A refusal
    // makes the screen read the volume again.
    template <typename F>
    TDesfecho Operacao(const QString& pTipo, F&& pPassos);
    // The same between two numbers of the sequence: the intent pEvento is
    // written first, then pEvento as the operation left it, or "-" when
    // nothing was done. True when it was done.
    template <typename F>
    bool Registrada(const QString& pTipo, TEventoCorrida& pEvento, F&& pPassos);
    static bool RecusaAposOStatus(const QString& pMensagem);
    // The screen's own refusal, before any operation.
    void RecusaDaTela(const QString& pMensagem);
    std::unique_ptr<THistorico> Historico() const;
    TEventoCorrida Evento(QChar pTipo) const;
    void GravarFiguras();
    int Sortear(int pLimite) { return int(FAleatorio() % quint32(pLimite)); }

    int FEstacao;
    int FUsuario;
    int FSegundos;
    QString FPasta;
    std::mt19937 FAleatorio;
    TDiarioCorrida FDiario;
    QElapsedTimer FRelogio;
    std::unique_ptr<TSaidaVolume> FVolume;
    TModo FModo = Conferencia;
    qint64 FCaixaNaAbertura = 0;
    qint64 FSessao = 0;  // the start this station made on FVolume (its number before); 0 none
    std::vector<TLinhaLote> FUltimosLotes;  // the lists FVolume's screen showed last
    std::unique_ptr<TTela> FTelaAntiga;     // a check left open on another screen
    qint64 FVoltaATelaAntiga = 0;           // when the operator goes back to it (ms of FRelogio)
    const std::vector<TLinhaLote>* FListaDaTela = nullptr;  // set: lists are not read again
    QString FUltimaRecusa;  // the message of the last operation refused
    bool FLacresDeOutra = false;  // the seals typed last were another station's
    QByteArray FUltimosLacres;      // the seals this station typed last
    bool FManterVolume = false;  // a refusal leaves FVolume open (the screen goes on)
    QMap<QString, int> FOperacoes;
    QMap<QString, int> FConcluidas;
    QMap<QString, int> FRecusas;
    QMap<QString, int> FBrutas;
};
