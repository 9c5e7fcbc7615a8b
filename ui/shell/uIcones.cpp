#include "ui/shell/uIcones.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kAzul(0x2B, 0x6C, 0xB0);
const QColor kVerde(0x2E, 0x8B, 0x3E);
const QColor kVermelho(0xC6, 0x28, 0x28);
const QColor kCinza(0x55, 0x5B, 0x66);
const QColor kPapel(0xFA, 0xFA, 0xFA);

// Every glyph is drawn on a 32 x 32 grid and scaled to the size asked for.
void Pagina(QPainter& p)
{
    QPainterPath folha;
    folha.moveTo(7, 3);
    folha.lineTo(19, 3);
    folha.lineTo(25, 9);
    folha.lineTo(25, 29);
    folha.lineTo(7, 29);
    folha.closeSubpath();
    p.setPen(QPen(kCinza, 1.5));
    p.setBrush(kPapel);
    p.drawPath(folha);
    p.drawLine(QPointF(19, 3), QPointF(19, 9));
    p.drawLine(QPointF(19, 9), QPointF(25, 9));
}

void Disquete(QPainter& p)
{
    p.setPen(QPen(kAzul.darker(140), 1.5));
    p.setBrush(kAzul);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPapel);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(kAzul.lighter(160));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void Marca(QPainter& p, const QColor& pCor, const QRectF& pArea)
{
    p.setPen(QPen(pCor, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath v;
    v.moveTo(pArea.left(), pArea.center().y());
    v.lineTo(pArea.left() + pArea.width() * 0.4, pArea.bottom());
    v.lineTo(pArea.right(), pArea.top());
    p.drawPath(v);
}

void Desenhar(QPainter& p, TFigura pIcone)
{
    switch (pIcone) {
    case TFigura::Novo:
        Pagina(p);
        p.setPen(QPen(kVerde, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 14), QPointF(16, 24));
        p.drawLine(QPointF(11, 19), QPointF(21, 19));
        break;
    case TFigura::Salvar:
        Disquete(p);
        break;
    case TFigura::SalvarSngpc:
        Disquete(p);
        Marca(p, kVerde, QRectF(15, 16, 14, 12));
        break;
    case TFigura::Cancelar:
    case TFigura::Remover:
        p.setPen(Qt::NoPen);
        p.setBrush(kVermelho);
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    case TFigura::Excluir:
        p.setPen(QPen(kCinza, 1.5));
        p.setBrush(QColor(0xB0, 0xB7, 0xC0));
        p.drawRect(QRectF(9, 10, 14, 19));
        p.drawRect(QRectF(6, 6, 20, 4));
        p.drawRect(QRectF(13, 3, 6, 3));
        p.drawLine(QPointF(13, 13), QPointF(13, 26));
        p.drawLine(QPointF(19, 13), QPointF(19, 26));
        break;
    case TFigura::Pesquisar:
        p.setPen(QPen(kCinza, 3));
        p.setBrush(QColor(0xD6, 0xEA, 0xF8));
        p.drawEllipse(QRectF(5, 5, 15, 15));
        p.setPen(QPen(QColor(0x8D, 0x5B, 0x2E), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
        break;
    case TFigura::Imprimir:
        p.setPen(QPen(kCinza, 1.5));
        p.setBrush(kPapel);
        p.drawRect(QRectF(9, 3, 14, 9));
        p.setBrush(QColor(0x8A, 0x93, 0x9E));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(kPapel);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(kVerde);
        p.drawEllipse(QRectF(24, 14, 3, 3));
        break;
    case TFigura::Exportar:
        p.setPen(QPen(kVerde.darker(130), 1.5));
        p.setBrush(QColor(0xE8, 0xF5, 0xE9));
        p.drawRect(QRectF(4, 4, 20, 24));
        for (qreal y : {10.0, 16.0, 22.0})
            p.drawLine(QPointF(4, y), QPointF(24, y));
        p.drawLine(QPointF(12, 4), QPointF(12, 28));
        p.setPen(QPen(kAzul, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(17, 22), QPointF(29, 22));
        p.drawLine(QPointF(25, 18), QPointF(29, 22));
        p.drawLine(QPointF(25, 26), QPointF(29, 22));
        break;
    case TFigura::Login:
        p.setPen(Qt::NoPen);
        p.setBrush(kAzul);
        p.drawEllipse(QRectF(10, 3, 12, 12));
        p.drawChord(QRectF(4, 17, 24, 22), 0, 180 * 16);
        break;
    case TFigura::Contato:
        p.setPen(QPen(kAzul.darker(130), 1.5));
        p.setBrush(QColor(0xD6, 0xEA, 0xF8));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(6, 9), QPointF(26, 9));
        p.drawLine(QPointF(6, 23), QPointF(26, 23));
        break;
    case TFigura::Sair:
        p.setPen(QPen(kVermelho, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, 300 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
        break;
    case TFigura::JanelasAbertas:
        p.setPen(QPen(kCinza, 1.5));
        for (int i = 2; i >= 0; --i) {
            p.setBrush(kPapel);
            p.drawRect(QRectF(4 + i * 5, 12 - i * 4, 16, 13));
            p.setBrush(kAzul);
            p.drawRect(QRectF(4 + i * 5, 12 - i * 4, 16, 3));
        }
        break;
    case TFigura::Acessar:
        p.setPen(Qt::NoPen);
        p.setBrush(kVerde);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        Marca(p, Qt::white, QRectF(9, 10, 15, 12));
        break;
    case TFigura::Aplicacao:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kCorMarca));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
        p.drawText(QRectF(1, 1, 30, 30), Qt::AlignCenter, QStringLiteral("D8"));
        break;
    }
}

}  // namespace

QPixmap Icone(TFigura pIcone, int pTamanho)
{
    QPixmap imagem(pTamanho, pTamanho);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pTamanho / 32.0, pTamanho / 32.0);
    Desenhar(p, pIcone);
    return imagem;
}

QPixmap EmCinza(const QPixmap& pImagem)
{
    QImage imagem = pImagem.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagem.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x) {
            const int cinza = qGray(linha[x]);
            const int claro = 96 + cinza * 5 / 8;
            linha[x] = qRgba(claro, claro, claro, qAlpha(linha[x]) * 3 / 4);
        }
    }
    return QPixmap::fromImage(imagem);
}

QPixmap Logotipo(const QSize& pTamanho)
{
    QPixmap imagem(pTamanho);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal altura = pTamanho.height();
    QFont titulo(QStringLiteral("DejaVu Sans"));
    titulo.setPixelSize(int(altura * 0.45));
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(QColor(255, 255, 255, 235));
    const QRectF superior(0, 0, pTamanho.width(), altura * 0.62);
    p.drawText(superior, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("D8 EDO"));
    QFont subtitulo(QStringLiteral("DejaVu Sans"));
    subtitulo.setPixelSize(int(altura * 0.16));
    subtitulo.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(subtitulo);
    p.setPen(QColor(255, 255, 255, 190));
    p.drawText(QRectF(0, altura * 0.66, pTamanho.width(), altura * 0.3), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Conferência"));
    return imagem;
}
