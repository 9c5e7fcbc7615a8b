// Writes the files of the installed station that the program itself carries:
// the icon of its desktop entry (the same picture as its window icon) and the
// version notes as text. Used by the package build.
#include "ui/shell/uFrmNotasVersao.h"
#include "ui/shell/uIcones.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

bool GravarNotas(const QString& pArquivo)
{
    TFrmNotasVersao notas;
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream saida(&arquivo);
    for (int i = 0; i < notas.Versao.size(); ++i) {
        saida << notas.Versao.at(i) << "  (" << notas.DtLiberacao.at(i) << ")\n";
        const QString texto = notas.Notas.at(i);
        if (!texto.isEmpty())
            saida << QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
        saida << '\n';
    }
    return saida.status() == QTextStream::Ok && arquivo.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: arquivos_pacote PASTA\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    if (!Icone(TFigura::Aplicacao, 128).save(pasta.filePath(QStringLiteral("conferencia.png")), "PNG")
        || !GravarNotas(pasta.filePath(QStringLiteral("NotasVersao.txt")))) {
        std::fprintf(stderr, "arquivos_pacote: não foi possível gravar em %s\n", argv[1]);
        return 1;
    }
    return 0;
}
