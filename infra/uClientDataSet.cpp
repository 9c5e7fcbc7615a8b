#include "infra/uClientDataSet.h"

#include "infra/uErro.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace {

template <typename T>
int Comparar3(const T& a, const T& b)
{
    return (b < a) - (a < b);
}

// Texts sort as the operator reads them (accents next to their letter), the
// same on every workstation whatever its own locale.
const QCollator& Colacao()
{
    static const QCollator colacao(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return colacao;
}

// Order of two values of a field; a null comes before any value.
bool SoDigitos(const QString& pTexto)
{
    for (QChar c : pTexto)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

int CompararValores(const QVariant& a, const QVariant& b, TTipoCampo pTipo)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    switch (pTipo) {
    case TTipoCampo::Inteiro:
    case TTipoCampo::Inteiro64:
        return Comparar3(a.toLongLong(), b.toLongLong());
    case TTipoCampo::Real:
    case TTipoCampo::Moeda:
        return Comparar3(a.toDouble(), b.toDouble());
    case TTipoCampo::Booleano:
        return Comparar3(a.toBool(), b.toBool());
    case TTipoCampo::Texto: {
        const QString ta = a.toString();
        const QString tb = b.toString();
        // Codes stored as digits (addresses, barcodes) sort the same by code
        // point, without the cost of the collation: lists re-sort every scan.
        if (SoDigitos(ta) && SoDigitos(tb))
            return Comparar3(ta.compare(tb), 0);
        return Colacao().compare(ta, tb);
    }
    case TTipoCampo::Data:
        return Comparar3(a.toDate(), b.toDate());
    case TTipoCampo::Hora:
        return Comparar3(a.toTime(), b.toTime());
    case TTipoCampo::DataHora:
        return Comparar3(a.toDateTime(), b.toDateTime());
    }
    return 0;
}

// Exact equality, for locating and linking: the collation used for sorting
// holds some different texts equal.
bool ValoresIguais(const QVariant& a, const QVariant& b, TTipoCampo pTipo)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (pTipo == TTipoCampo::Texto)
        return a.toString() == b.toString();
    return CompararValores(a, b, pTipo) == 0;
}

bool JaNoTipo(const QVariant& pValor, const TCampoDataSet& pCampo)
{
    switch (pCampo.Tipo) {
    case TTipoCampo::Inteiro: return pValor.typeId() == QMetaType::Int;
    case TTipoCampo::Inteiro64: return pValor.typeId() == QMetaType::LongLong;
    case TTipoCampo::Real:
    case TTipoCampo::Moeda: return pValor.typeId() == QMetaType::Double;
    case TTipoCampo::Data: return pValor.typeId() == QMetaType::QDate;
    case TTipoCampo::DataHora: return pValor.typeId() == QMetaType::QDateTime;
    case TTipoCampo::Texto:
        return pValor.typeId() == QMetaType::QString
               && (pCampo.Tamanho <= 0 || pValor.toString().size() <= pCampo.Tamanho);
    default: return false;
    }
}

// A value as the field stores it. Empty text in a field that is not text
// means null, as typing nothing in a numeric entry does.
QVariant Converter(const QVariant& pValor, const TCampoDataSet& pCampo)
{
    if (pValor.isNull())
        return QVariant();
    if (pCampo.Tipo != TTipoCampo::Texto && pValor.typeId() == QMetaType::QString
        && pValor.toString().trimmed().isEmpty())
        return QVariant();

    if (JaNoTipo(pValor, pCampo))
        return pValor;  // shared, not copied: lists are reloaded after every scan

    bool ok = true;
    QVariant r;
    switch (pCampo.Tipo) {
    case TTipoCampo::Inteiro:
        r = pValor.toInt(&ok);
        break;
    case TTipoCampo::Inteiro64:
        r = pValor.toLongLong(&ok);
        break;
    case TTipoCampo::Real:
    case TTipoCampo::Moeda:
        r = pValor.toDouble(&ok);
        break;
    case TTipoCampo::Booleano:
        ok = pValor.canConvert<bool>();
        r = pValor.toBool();
        break;
    case TTipoCampo::Texto: {
        QString s = pValor.toString();
        if (pCampo.Tamanho > 0)
            s.truncate(pCampo.Tamanho);
        r = s;
        break;
    }
    case TTipoCampo::Data: {
        QDate d = pValor.typeId() == QMetaType::QDateTime ? pValor.toDateTime().date()
                                                           : pValor.toDate();
        ok = d.isValid();
        r = d;
        break;
    }
    case TTipoCampo::Hora: {
        QTime t = pValor.typeId() == QMetaType::QDateTime ? pValor.toDateTime().time()
                                                           : pValor.toTime();
        ok = t.isValid();
        r = t;
        break;
    }
    case TTipoCampo::DataHora: {
        QDateTime dt = pValor.toDateTime();
        ok = dt.isValid();
        r = dt;
        break;
    }
    }
    if (!ok)
        throw EErro(QStringLiteral("\"%1\" não é um valor válido para o campo %2.")
                        .arg(pValor.toString(), pCampo.Nome));
    return r;
}

QString ChaveNome(const QString& pNome) { return pNome.toCaseFolded(); }

// Regional decimal separator, but no thousands separator: codes and
// quantities in grids read as typed.
QLocale LocaleSemMilhar()
{
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- TLinha

QVariant TLinha::Valor(const QString& pCampo) const
{
    return FDados->ValorBruto(FLinha, FDados->IndiceCampoObrigatorio(pCampo));
}

QVariant TLinha::Valor(int pCampo) const { return FDados->ValorBruto(FLinha, pCampo); }

int TLinha::AsInteger(const QString& pCampo) const { return Valor(pCampo).toInt(); }

qint64 TLinha::AsInt64(const QString& pCampo) const { return Valor(pCampo).toLongLong(); }

double TLinha::AsFloat(const QString& pCampo) const { return Valor(pCampo).toDouble(); }

bool TLinha::AsBoolean(const QString& pCampo) const { return Valor(pCampo).toBool(); }

QString TLinha::AsString(const QString& pCampo) const
{
    return Texto(FDados->IndiceCampoObrigatorio(pCampo));
}

QDateTime TLinha::AsDateTime(const QString& pCampo) const
{
    const int c = FDados->IndiceCampoObrigatorio(pCampo);
    const QVariant v = Valor(c);
    if (v.isNull())
        return TClientDataSet::DataZero();
    switch (FDados->Campo(c).Tipo) {
    case TTipoCampo::Data:
        return QDateTime(v.toDate(), QTime(0, 0));
    case TTipoCampo::Hora:
        return QDateTime(TClientDataSet::DataZero().date(), v.toTime());
    default: {
        QDateTime dt = v.toDateTime();
        return dt.isValid() ? dt : TClientDataSet::DataZero();
    }
    }
}

QString TLinha::Texto(int pCampo) const
{
    const QVariant v = Valor(pCampo);
    if (v.isNull())
        return QString();
    const TCampoDataSet& campo = FDados->Campo(pCampo);
    const QLocale local;
    switch (campo.Tipo) {
    case TTipoCampo::Texto:
        return v.toString();
    case TTipoCampo::Inteiro:
    case TTipoCampo::Inteiro64:
        return QString::number(v.toLongLong());
    case TTipoCampo::Real:
        return LocaleSemMilhar().toString(v.toDouble(), 'g', 15);
    case TTipoCampo::Moeda:
        return LocaleSemMilhar().toString(v.toDouble(), 'f', 2);
    case TTipoCampo::Booleano:
        return v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case TTipoCampo::Data:
        return campo.Formato.isEmpty() ? local.toString(v.toDate(), QLocale::ShortFormat)
                                       : local.toString(v.toDate(), campo.Formato);
    case TTipoCampo::Hora:
        return local.toString(v.toTime(), campo.Formato.isEmpty() ? QStringLiteral("HH:mm:ss")
                                                                  : campo.Formato);
    case TTipoCampo::DataHora: {
        const QDateTime dt = v.toDateTime();
        if (!campo.Formato.isEmpty())
            return local.toString(dt, campo.Formato);
        QString r = local.toString(dt.date(), QLocale::ShortFormat);
        if (dt.time() != QTime(0, 0))
            r += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return r;
    }
    }
    return v.toString();
}

// -------------------------------------------------------- TClientDataSet

TClientDataSet::TClientDataSet(QObject* pPai) : QObject(pPai) {}

TClientDataSet::~TClientDataSet() = default;

QDateTime TClientDataSet::DataZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

// Every change of what the view shows passes here, so that views hear of it
// before and after, and the current row stays on pLinhaPreferida when it is
// still in view (else on the first row).
template <typename F>
void TClientDataSet::Alterar(F&& pMudanca, int pLinhaPreferida)
{
    emit AntesDeAlterar();
    try {
        pMudanca();
        Reconstruir(pLinhaPreferida);
    } catch (...) {
        // A filter or calculated key that fails leaves an empty view rather
        // than one that no longer matches the rows.
        FVisiveis.clear();
        FPosicao = -1;
        FEof = true;
        emit DadosAlterados();
        emit RegistroAtualAlterado();
        throw;
    }
    emit DadosAlterados();
    emit RegistroAtualAlterado();
}

int TClientDataSet::LinhaAtualSubjacente() const
{
    return FPosicao >= 0 ? FVisiveis[size_t(FPosicao)] : -1;
}

// ---- fields

int TClientDataSet::IndiceCampo(const QString& pNome) const
{
    return FIndiceNomes.value(ChaveNome(pNome), -1);
}

int TClientDataSet::IndiceCampoObrigatorio(const QString& pNome) const
{
    const int c = IndiceCampo(pNome);
    if (c < 0)
        throw EErro(QStringLiteral("Campo \"%1\" não encontrado.").arg(pNome));
    return c;
}

void TClientDataSet::IndexarNomes()
{
    FIndiceNomes.clear();
    for (size_t i = 0; i < FCampos.size(); ++i)
        FIndiceNomes.insert(ChaveNome(FCampos[i].Nome), int(i));
}

void TClientDataSet::IncluirCampo(TCampoDataSet pCampo)
{
    if (IndiceCampo(pCampo.Nome) >= 0)
        throw EErro(QStringLiteral("Campo \"%1\" duplicado.").arg(pCampo.Nome));
    Alterar(
        [&] {
            FCampos.push_back(std::move(pCampo));
            IndexarNomes();
            for (auto& linha : FLinhas)
                linha.emplace_back();
        },
        LinhaAtualSubjacente());
}

void TClientDataSet::AdicionarCampo(const QString& pNome, TTipoCampo pTipo, int pTamanho)
{
    TCampoDataSet campo;
    campo.Nome = pNome;
    campo.Tipo = pTipo;
    campo.Tamanho = pTamanho;
    IncluirCampo(std::move(campo));
}

void TClientDataSet::AdicionarCampoCalculado(const QString& pNome, TTipoCampo pTipo,
                                             TCalculo pCalculo)
{
    TCampoDataSet campo;
    campo.Nome = pNome;
    campo.Tipo = pTipo;
    campo.Calculo = std::move(pCalculo);
    IncluirCampo(std::move(campo));
}

void TClientDataSet::DefinirRotulo(const QString& pCampo, const QString& pRotulo)
{
    const int c = IndiceCampoObrigatorio(pCampo);
    Alterar([&] { FCampos[size_t(c)].Rotulo = pRotulo; }, LinhaAtualSubjacente());
}

void TClientDataSet::DefinirVisivel(const QString& pCampo, bool pVisivel)
{
    const int c = IndiceCampoObrigatorio(pCampo);
    Alterar([&] { FCampos[size_t(c)].Visivel = pVisivel; }, LinhaAtualSubjacente());
}

void TClientDataSet::DefinirFormato(const QString& pCampo, const QString& pFormato)
{
    const int c = IndiceCampoObrigatorio(pCampo);
    Alterar([&] { FCampos[size_t(c)].Formato = pFormato; }, LinhaAtualSubjacente());
}

void TClientDataSet::RemoverCamposDoPacote()
{
    FCampos.erase(std::remove_if(FCampos.begin(), FCampos.end(),
                                 [](const TCampoDataSet& c) { return !c.Definido; }),
                  FCampos.end());
    IndexarNomes();
}

QVariant TClientDataSet::ValorBruto(int pLinha, int pCampo) const
{
    const TCampoDataSet& campo = FCampos.at(size_t(pCampo));
    if (pLinha < 0)
        return QVariant();
    if (campo.Calculado())
        return Converter(campo.Calculo(TLinha(this, pLinha)), campo);
    return FLinhas[size_t(pLinha)][size_t(pCampo)];
}

// ---- opening and closing

void TClientDataSet::CriarDataSet()
{
    Alterar(
        [&] {
            FLinhas.clear();
            RemoverCamposDoPacote();
            FAtivo = true;
        },
        -1);
}

void TClientDataSet::Fechar()
{
    Alterar(
        [&] {
            FLinhas.clear();
            RemoverCamposDoPacote();
            FAtivo = false;
        },
        -1);
}

void TClientDataSet::VerificarAtivo() const
{
    if (!FAtivo)
        throw EErro(QStringLiteral("Operação não permitida: o conjunto de dados \"%1\" está fechado.")
                        .arg(objectName()));
}

// The packet's columns fill the fields defined by code of the same name; the
// others become fields of their own, dropped again when the set closes. A
// column named like a calculated field is ignored: the calculation wins.
void TClientDataSet::CarregarPacote(const TPacoteDados& pPacote)
{
    // Built aside first, so that a value that does not convert leaves the set
    // as it was.
    std::vector<TCampoDataSet> campos;
    QHash<QString, int> nomes;
    for (const TCampoDataSet& c : FCampos)
        if (c.Definido) {
            nomes.insert(ChaveNome(c.Nome), int(campos.size()));
            campos.push_back(c);
        }

    std::vector<int> destino;
    for (const TColunaPacote& coluna : pPacote.Colunas) {
        int c = nomes.value(ChaveNome(coluna.Nome), -1);
        if (c < 0) {
            TCampoDataSet novo;
            novo.Nome = coluna.Nome;
            novo.Tipo = coluna.Tipo;
            novo.Definido = false;
            c = int(campos.size());
            nomes.insert(ChaveNome(novo.Nome), c);
            campos.push_back(std::move(novo));
        }
        destino.push_back(campos[size_t(c)].Calculado() ? -1 : c);
    }

    std::vector<std::vector<QVariant>> linhas;
    linhas.reserve(pPacote.Linhas.size());
    for (const auto& origem : pPacote.Linhas) {
        std::vector<QVariant> linha(campos.size());
        for (size_t j = 0; j < destino.size() && j < origem.size(); ++j)
            if (destino[j] >= 0)
                linha[size_t(destino[j])] = Converter(origem[j], campos[size_t(destino[j])]);
        linhas.push_back(std::move(linha));
    }

    Alterar(
        [&] {
            FCampos = std::move(campos);
            IndexarNomes();
            FLinhas = std::move(linhas);
            FAtivo = true;
        },
        -1);
}

TPacoteDados TClientDataSet::Pacote() const
{
    TPacoteDados pacote;
    std::vector<size_t> armazenados;
    for (size_t c = 0; c < FCampos.size(); ++c)
        if (!FCampos[c].Calculado()) {
            armazenados.push_back(c);
            pacote.Colunas.push_back({FCampos[c].Nome, FCampos[c].Tipo});
        }
    pacote.Linhas.reserve(FLinhas.size());
    for (const auto& linha : FLinhas) {
        std::vector<QVariant> valores;
        valores.reserve(armazenados.size());
        for (size_t c : armazenados)
            valores.push_back(linha[c]);
        pacote.Linhas.push_back(std::move(valores));
    }
    return pacote;
}

// ---- row changes

void TClientDataSet::Adicionar(const std::vector<std::pair<QString, QVariant>>& pValores)
{
    VerificarAtivo();
    std::vector<QVariant> linha(FCampos.size());
    // A row added to a detail belongs to the master's current row, as it
    // would if typed into the detail grid.
    if (FMestre && FMestreTemLinha) {
        const int c = IndiceCampo(FCampoDetalhe);
        if (c >= 0)
            linha[size_t(c)] = Converter(FChaveMestre, FCampos[size_t(c)]);
    }
    for (const auto& [nome, valor] : pValores) {
        const int c = IndiceCampoObrigatorio(nome);
        if (FCampos[size_t(c)].Calculado())
            throw EErro(QStringLiteral("O campo \"%1\" é calculado.").arg(nome));
        linha[size_t(c)] = Converter(valor, FCampos[size_t(c)]);
    }
    const int nova = int(FLinhas.size());
    Alterar([&] { FLinhas.push_back(std::move(linha)); }, nova);
}

void TClientDataSet::Editar(const QString& pCampo, const QVariant& pValor)
{
    VerificarAtivo();
    if (FPosicao < 0)
        throw EErro(QStringLiteral("Não há registro atual para alterar."));
    const int c = IndiceCampoObrigatorio(pCampo);
    if (FCampos[size_t(c)].Calculado())
        throw EErro(QStringLiteral("O campo \"%1\" é calculado.").arg(pCampo));
    const QVariant valor = Converter(pValor, FCampos[size_t(c)]);
    const int linha = LinhaAtualSubjacente();
    if (EdicaoPodeMoverLinha(c)) {
        Alterar([&] { FLinhas[size_t(linha)][size_t(c)] = valor; }, linha);
        return;
    }
    FLinhas[size_t(linha)][size_t(c)] = valor;
    emit LinhaAlterada(FPosicao);
    emit RegistroAtualAlterado();
}

// An edit that cannot move the row or take it out of view spares the grids a
// full rebuild. A filter is opaque, so any edit under one may do either.
bool TClientDataSet::EdicaoPodeMoverLinha(int pCampo) const
{
    if (FFiltrado && FFiltro)
        return true;
    if (FMestre && IndiceCampo(FCampoDetalhe) == pCampo)
        return true;
    for (int c : CamposDoIndice())
        if (c == pCampo || FCampos[size_t(c)].Calculado())
            return true;
    return false;
}

void TClientDataSet::Excluir()
{
    VerificarAtivo();
    if (FPosicao < 0)
        throw EErro(QStringLiteral("Não há registro atual para excluir."));
    const size_t pos = size_t(FPosicao);
    const int linha = FVisiveis[pos];
    // The row after it becomes current, or the one before when it was the last.
    int seguinte = pos + 1 < FVisiveis.size() ? FVisiveis[pos + 1]
                   : pos > 0                  ? FVisiveis[pos - 1]
                                              : -1;
    if (seguinte > linha)
        --seguinte;
    Alterar([&] { FLinhas.erase(FLinhas.begin() + linha); }, seguinte);
}

void TClientDataSet::Esvaziar()
{
    Alterar([&] { FLinhas.clear(); }, -1);
}

// ---- the view: filter, detail link and order

void TClientDataSet::SetIndexFieldNames(const QString& pNomes)
{
    // Names are checked when the fields exist; a set whose fields come from a
    // packet may take its order before the packet arrives.
    if (!FCampos.empty())
        for (const QString& nome : pNomes.split(QLatin1Char(';')))
            if (!nome.trimmed().isEmpty())
                IndiceCampoObrigatorio(nome.trimmed());
    if (pNomes == FIndexFieldNames)
        return;
    Alterar([&] { FIndexFieldNames = pNomes; }, LinhaAtualSubjacente());
}

std::vector<int> TClientDataSet::CamposDoIndice() const
{
    std::vector<int> campos;
    for (const QString& nome : FIndexFieldNames.split(QLatin1Char(';'))) {
        const int c = IndiceCampo(nome.trimmed());
        if (c >= 0)
            campos.push_back(c);
    }
    return campos;
}

void TClientDataSet::DefinirFiltro(TFiltro pFiltro)
{
    // A filter switched off changes nothing in view: the grids need not hear of it.
    if (!FFiltrado) {
        FFiltro = std::move(pFiltro);
        return;
    }
    Alterar([&] { FFiltro = std::move(pFiltro); }, LinhaAtualSubjacente());
}

void TClientDataSet::DefinirFiltrado(bool pFiltrado)
{
    if (pFiltrado == FFiltrado)
        return;
    Alterar([&] { FFiltrado = pFiltrado; }, LinhaAtualSubjacente());
}

void TClientDataSet::DefinirMestre(TClientDataSet* pMestre, const QString& pCampoMestre,
                                   const QString& pCampoDetalhe)
{
    if (pMestre == this)
        throw EErro(QStringLiteral("Um conjunto de dados não pode ser mestre de si mesmo."));
    if (pMestre && !pMestre->Campos().empty())
        pMestre->IndiceCampoObrigatorio(pCampoMestre);
    if (pMestre && !FCampos.empty())
        IndiceCampoObrigatorio(pCampoDetalhe);

    for (const auto& conexao : FConexoesMestre)
        disconnect(conexao);
    FConexoesMestre.clear();

    Alterar(
        [&] {
            FMestre = pMestre;
            FCampoMestre = pMestre ? pCampoMestre : QString();
            FCampoDetalhe = pMestre ? pCampoDetalhe : QString();
            LerChaveMestre(FMestreTemLinha, FChaveMestre);
        },
        -1);

    if (pMestre) {
        FConexoesMestre << connect(pMestre, &TClientDataSet::RegistroAtualAlterado, this,
                                   &TClientDataSet::SeguirMestre);
        FConexoesMestre << connect(pMestre, &QObject::destroyed, this,
                                   [this] { DefinirMestre(nullptr, {}, {}); });
    }
}

void TClientDataSet::LerChaveMestre(bool& pTemLinha, QVariant& pChave) const
{
    const int c = FMestre ? FMestre->IndiceCampo(FCampoMestre) : -1;
    pTemLinha = c >= 0 && FMestre->RegistroAtual() >= 0;
    pChave = pTemLinha ? FMestre->LinhaAtual().Valor(c) : QVariant();
}

void TClientDataSet::SeguirMestre()
{
    bool temLinha = false;
    QVariant chave;
    LerChaveMestre(temLinha, chave);
    if (temLinha == FMestreTemLinha) {
        if (!temLinha)
            return;
        const TTipoCampo tipo = FMestre->Campo(FMestre->IndiceCampo(FCampoMestre)).Tipo;
        if (ValoresIguais(chave, FChaveMestre, tipo))
            return;
    }
    try {
        Alterar(
            [&] {
                FMestreTemLinha = temLinha;
                FChaveMestre = chave;
            },
            -1);
    } catch (const std::exception&) {
        // Runs inside the master's notification, which must not fail: the
        // detail shows no rows, and its filter fails again where it is called.
    }
}

bool TClientDataSet::NaVisao(int pLinha, int pCampoDetalhe) const
{
    if (FMestre) {
        if (!FMestreTemLinha || pCampoDetalhe < 0)
            return false;
        if (!ValoresIguais(FLinhas[size_t(pLinha)][size_t(pCampoDetalhe)], FChaveMestre,
                           FCampos[size_t(pCampoDetalhe)].Tipo))
            return false;
    }
    return !(FFiltrado && FFiltro) || FFiltro(TLinha(this, pLinha));
}

void TClientDataSet::Reconstruir(int pLinhaPreferida)
{
    FVisiveis.clear();
    if (FAtivo) {
        const int campoDetalhe = FMestre ? IndiceCampo(FCampoDetalhe) : -1;
        for (int r = 0; r < int(FLinhas.size()); ++r)
            if (NaVisao(r, campoDetalhe))
                FVisiveis.push_back(r);
        OrdenarVisao();
    }
    auto it = std::find(FVisiveis.begin(), FVisiveis.end(), pLinhaPreferida);
    if (it != FVisiveis.end())
        FPosicao = int(it - FVisiveis.begin());
    else
        FPosicao = FVisiveis.empty() ? -1 : 0;
    FEof = FVisiveis.empty();
}

// The keys of each row are read once before sorting: a calculated key (a
// formatted address) would otherwise be computed at every comparison.
void TClientDataSet::OrdenarVisao()
{
    const std::vector<int> campos = CamposDoIndice();
    if (campos.empty())
        return;
    const size_t k = campos.size();
    const size_t n = FVisiveis.size();
    std::vector<QVariant> chaves(n * k);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < k; ++j)
            chaves[i * k + j] = ValorBruto(FVisiveis[i], campos[j]);

    std::vector<size_t> ordem(n);
    std::iota(ordem.begin(), ordem.end(), size_t(0));
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        for (size_t j = 0; j < k; ++j) {
            const int r = CompararValores(chaves[a * k + j], chaves[b * k + j],
                                          FCampos[size_t(campos[j])].Tipo);
            if (r != 0)
                return r < 0;
        }
        return false;
    });

    std::vector<int> ordenadas(n);
    for (size_t i = 0; i < n; ++i)
        ordenadas[i] = FVisiveis[ordem[i]];
    FVisiveis = std::move(ordenadas);
}

// ---- aggregates

double TClientDataSet::Soma(const QString& pCampo) const
{
    const int c = IndiceCampoObrigatorio(pCampo);
    double soma = 0;
    for (int r : FVisiveis)
        soma += ValorBruto(r, c).toDouble();
    return soma;
}

int TClientDataSet::Contar(const QString& pCampo) const
{
    const int c = IndiceCampoObrigatorio(pCampo);
    return int(std::count_if(FVisiveis.begin(), FVisiveis.end(),
                             [&](int r) { return !ValorBruto(r, c).isNull(); }));
}

QVariant TClientDataSet::Extremo(const QString& pCampo, int pSinal) const
{
    const int c = IndiceCampoObrigatorio(pCampo);
    const TTipoCampo tipo = FCampos[size_t(c)].Tipo;
    QVariant extremo;
    for (int r : FVisiveis) {
        const QVariant v = ValorBruto(r, c);
        if (!v.isNull() && (extremo.isNull() || CompararValores(v, extremo, tipo) * pSinal > 0))
            extremo = v;
    }
    return extremo;
}

QVariant TClientDataSet::Minimo(const QString& pCampo) const { return Extremo(pCampo, -1); }

QVariant TClientDataSet::Maximo(const QString& pCampo) const { return Extremo(pCampo, +1); }

// ---- navigation

void TClientDataSet::MoverPara(int pPosicao, bool pEof)
{
    const bool mudou = pPosicao != FPosicao;
    FPosicao = pPosicao;
    FEof = pEof;
    if (mudou)
        emit RegistroAtualAlterado();
}

void TClientDataSet::IrPara(int pPosicao)
{
    if (pPosicao >= 0 && pPosicao < QuantidadeRegistros())
        MoverPara(pPosicao, false);
}

void TClientDataSet::Primeiro() { MoverPara(Vazio() ? -1 : 0, Vazio()); }

void TClientDataSet::Ultimo() { MoverPara(QuantidadeRegistros() - 1, Vazio()); }

void TClientDataSet::Proximo()
{
    if (FPosicao + 1 < QuantidadeRegistros())
        MoverPara(FPosicao + 1, false);
    else
        FEof = true;
}

void TClientDataSet::Anterior()
{
    if (FPosicao > 0)
        MoverPara(FPosicao - 1, false);
}

bool TClientDataSet::Localizar(const QString& pCampo, const QVariant& pValor)
{
    const int c = IndiceCampoObrigatorio(pCampo);
    const TCampoDataSet& campo = FCampos[size_t(c)];
    QVariant alvo;
    try {
        alvo = Converter(pValor, campo);
    } catch (const EErro&) {
        return false;  // a value the field cannot hold matches no row
    }
    for (size_t i = 0; i < FVisiveis.size(); ++i)
        if (ValoresIguais(ValorBruto(FVisiveis[i], c), alvo, campo.Tipo)) {
            MoverPara(int(i), false);
            return true;
        }
    return false;
}

TLinha TClientDataSet::Linha(int pPosicao) const
{
    const bool existe = pPosicao >= 0 && pPosicao < QuantidadeRegistros();
    return TLinha(this, existe ? FVisiveis[size_t(pPosicao)] : -1);
}
