#pragma once
#include "infra/uPacoteDados.h"
#include "tests/corrida/uRegistroCorrida.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QString>
#include <memory>
#include <random>
#include <vector>

class TSaidaVolume;
class THistorico;
struct TContagemLote;

// One station process of a race: connected to the shared database like the
// program, it drives the checking operations through the domain classes as
// the checking screen would, a seeded random mix until its time is up. It
// writes its events (see TEventoCorrida) and, at the end, its figures.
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

    void Passo();
    void Abrir();
    void Iniciar(bool pReconferencia);
    void Conferir();
    void Contar(int pTipoLeitura);
    void AjustarLotes();
    void Cancelar();
    void Finalizar(bool pNovoVolume);
    void VincularLacres();
    bool VincularCaixa(qint64 pCaixa);
    qint64 CaixaAleatoria();
    bool Rastreada();

    // Runs an operation, counts it and sorts out how it ended; true when it
    // was done. A refusal makes the screen read the volume again.
    template <typename F>
    bool Operacao(const QString& pTipo, F&& pPassos);
    // The screen's own refusal, before any operation.
    void RecusaDaTela(const QString& pMensagem);
    void Classificar(const QString& pMensagem);
    // Runs pPassos in one transaction whose last step takes the next sequence
    // number; the number.
    template <typename F>
    qint64 EmTransacaoSequenciada(F&& pPassos);
    static qint64 ProximaSequencia();
    std::unique_ptr<THistorico> Historico() const;
    static QMap<QString, int> Atendidas(qint64 pVolume);
    void Registrar(const TEventoCorrida& pEvento);
    void GravarFiguras();
    int Sortear(int pLimite) { return int(FAleatorio() % quint32(pLimite)); }

    int FEstacao;
    int FUsuario;
    int FSegundos;
    QString FPasta;
    std::mt19937 FAleatorio;
    QFile FEventos;
    QElapsedTimer FRelogio;
    std::unique_ptr<TSaidaVolume> FVolume;
    TModo FModo = Conferencia;
    qint64 FCaixaNaAbertura = 0;
    QMap<QString, int> FOperacoes;
    QMap<QString, int> FConcluidas;
    QMap<QString, int> FRecusas;
    QMap<QString, int> FBrutas;
};
