#include "app/uInicializacao.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return Inicializacao::Executar(QCoreApplication::arguments().mid(1));
}
