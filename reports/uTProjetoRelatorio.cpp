#include "reports/uTProjetoRelatorio.h"

#include "infra/uErro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString TProjetoRelatorio::NomeArquivo = QStringLiteral("D8EDO.rav");
const QString TProjetoRelatorio::MensagemSemArquivo =
    QStringLiteral("Não foi possível encontrar o arquivo de relatórios D8EDO.rav");

namespace {

// Reads the file line by line: directives ("@name value") outside the
// layouts, and the layouts' lines as they stand up to "@rodape" or "@fim".
class TLeitorProjeto {
public:
    TLeitorProjeto(const QString& pTexto, const QString& pOrigem) : FOrigem(pOrigem)
    {
        QString texto = pTexto;
        if (texto.startsWith(QChar(0xFEFF)))
            texto.remove(0, 1);
        FLinhas = texto.split(QLatin1Char('\n'));
        for (QString& linha : FLinhas)
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
    }

    std::vector<TDefinicaoRelatorio> Ler()
    {
        for (FLinha = 1; FLinha <= FLinhas.size(); ++FLinha) {
            const QString& linha = FLinhas[FLinha - 1];
            if (FEstado == TEstado::Corpo || FEstado == TEstado::Rodape)
                LinhaDeModelo(linha);
            else
                Diretiva(linha.trimmed());
        }
        if (FEstado != TEstado::Fora) {
            FLinha = FLinhaRelatorio;
            Falhar(QStringLiteral("o relatório %1 não termina com @fim.").arg(FAtual.Nome));
        }
        if (!FFormato)
            Falhar(QStringLiteral("falta a linha \"@formato 1\"."));
        return std::move(FRelatorios);
    }

private:
    enum class TEstado { Fora, Cabecalho, Corpo, Rodape };

    [[noreturn]] void Falhar(const QString& pMensagem) const
    {
        throw EErro(QStringLiteral("Arquivo de relatórios %1 inválido, linha %2: %3")
                        .arg(FOrigem, QString::number(FLinha), pMensagem));
    }

    void Diretiva(const QString& pLinha)
    {
        if (pLinha.isEmpty() || pLinha.startsWith(QLatin1Char('#')))
            return;
        if (!pLinha.startsWith(QLatin1Char('@')))
            Falhar(QStringLiteral("texto fora de um @corpo ou @rodape."));
        const int espaco = int(pLinha.indexOf(QLatin1Char(' ')));
        const QString nome = (espaco < 0 ? pLinha : pLinha.left(espaco)).toLower();
        const QString valor = espaco < 0 ? QString() : pLinha.mid(espaco + 1).trimmed();
        if (FEstado == TEstado::Fora)
            DiretivaDoProjeto(nome, valor);
        else
            DiretivaDoRelatorio(nome, valor);
    }

    void DiretivaDoProjeto(const QString& pNome, const QString& pValor)
    {
        if (pNome == QLatin1String("@formato")) {
            if (pValor != QLatin1String("1"))
                Falhar(QStringLiteral("formato %1 desconhecido.").arg(pValor));
            FFormato = true;
        } else if (pNome == QLatin1String("@relatorio")) {
            if (!FFormato)
                Falhar(QStringLiteral("falta a linha \"@formato 1\" antes dos relatórios."));
            if (pValor.isEmpty() || pValor.contains(QLatin1Char(' ')))
                Falhar(QStringLiteral("@relatorio pede um nome sem espaços."));
            for (const auto& r : FRelatorios)
                if (r.Nome.compare(pValor, Qt::CaseInsensitive) == 0)
                    Falhar(QStringLiteral("o relatório %1 aparece duas vezes.").arg(pValor));
            FAtual = TDefinicaoRelatorio();
            FAtual.Nome = pValor;
            FAtual.Titulo = pValor;
            FLinhaRelatorio = FLinha;
            FEstado = TEstado::Cabecalho;
        } else {
            Falhar(QStringLiteral("%1 fora de um relatório.").arg(pNome));
        }
    }

    void DiretivaDoRelatorio(const QString& pNome, const QString& pValor)
    {
        if (pNome == QLatin1String("@titulo")) {
            FAtual.Titulo = pValor;
        } else if (pNome == QLatin1String("@orientacao")) {
            if (pValor.compare(QLatin1String("retrato"), Qt::CaseInsensitive) == 0)
                FAtual.Orientacao = QPageLayout::Portrait;
            else if (pValor.compare(QLatin1String("paisagem"), Qt::CaseInsensitive) == 0)
                FAtual.Orientacao = QPageLayout::Landscape;
            else
                Falhar(QStringLiteral("@orientacao é retrato ou paisagem."));
        } else if (pNome == QLatin1String("@margem")) {
            bool ok = false;
            const double mm = pValor.toDouble(&ok);
            if (!ok || mm < 0 || mm > 50)
                Falhar(QStringLiteral("@margem pede milímetros, de 0 a 50."));
            FAtual.MargemMm = mm;
        } else if (pNome == QLatin1String("@corpo")) {
            IniciarModelo(TEstado::Corpo);
        } else {
            Falhar(QStringLiteral("%1 não é uma diretiva de relatório.").arg(pNome));
        }
    }

    void IniciarModelo(TEstado pEstado)
    {
        FEstado = pEstado;
        FInicioModelo = FLinha + 1;
        FModelo.clear();
    }

    void LinhaDeModelo(const QString& pLinha)
    {
        const QString diretiva = pLinha.trimmed().toLower();
        if (diretiva == QLatin1String("@rodape") && FEstado == TEstado::Corpo) {
            FAtual.Corpo = Modelo(false);
            IniciarModelo(TEstado::Rodape);
        } else if (diretiva == QLatin1String("@fim")) {
            if (FEstado == TEstado::Corpo)
                FAtual.Corpo = Modelo(false);
            else
                FAtual.Rodape = Modelo(true);
            FRelatorios.push_back(std::move(FAtual));
            FEstado = TEstado::Fora;
        } else {
            FModelo += pLinha + QLatin1Char('\n');
        }
    }

    TModeloHtml Modelo(bool pRodape) const
    {
        try {
            return TModeloHtml(FModelo, FInicioModelo, pRodape);
        } catch (const EErro& e) {
            throw EErro(QStringLiteral("Arquivo de relatórios %1 inválido, %2").arg(FOrigem, e.Mensagem()));
        }
    }

    QString FOrigem;
    QStringList FLinhas;
    int FLinha = 0;
    int FLinhaRelatorio = 0;
    TEstado FEstado = TEstado::Fora;
    bool FFormato = false;
    TDefinicaoRelatorio FAtual;
    int FInicioModelo = 0;
    QString FModelo;
    std::vector<TDefinicaoRelatorio> FRelatorios;
};

}  // namespace

QString TProjetoRelatorio::Localizar(const QString& pPastaPrograma)
{
    const QDir pasta(pPastaPrograma);
    for (const QString& caminho : {pasta.filePath(NomeArquivo),
                                   QDir::cleanPath(pasta.filePath(QStringLiteral("../../../Comum/") + NomeArquivo))})
        if (QFileInfo(caminho).isFile())
            return caminho;
    return QString();
}

std::unique_ptr<TProjetoRelatorio> TProjetoRelatorio::Carregar(const QString& pPastaPrograma)
{
    const QString arquivo = Localizar(pPastaPrograma);
    if (arquivo.isEmpty())
        throw EErro(MensagemSemArquivo);
    return Abrir(arquivo);
}

std::unique_ptr<TProjetoRelatorio> TProjetoRelatorio::Abrir(const QString& pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.exists())
        throw EErro(MensagemSemArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EErro(QStringLiteral("Não foi possível ler o arquivo de relatórios %1: %2")
                        .arg(QDir::toNativeSeparators(pArquivo), arquivo.errorString()));
    return Ler(QString::fromUtf8(arquivo.readAll()), QFileInfo(pArquivo).fileName());
}

std::unique_ptr<TProjetoRelatorio> TProjetoRelatorio::Ler(const QString& pTexto, const QString& pOrigem)
{
    auto projeto = std::make_unique<TProjetoRelatorio>();
    projeto->FRelatorios = TLeitorProjeto(pTexto, pOrigem).Ler();
    return projeto;
}

const TDefinicaoRelatorio& TProjetoRelatorio::Relatorio(const QString& pNome) const
{
    for (const auto& r : FRelatorios)
        if (r.Nome.compare(pNome, Qt::CaseInsensitive) == 0)
            return r;
    throw EErro(QStringLiteral("O relatório \"%1\" não existe no arquivo de relatórios %2.").arg(pNome, NomeArquivo));
}

QStringList TProjetoRelatorio::Nomes() const
{
    QStringList nomes;
    for (const auto& r : FRelatorios)
        nomes << r.Nome;
    return nomes;
}
