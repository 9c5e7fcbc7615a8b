#pragma once
#include <QMap>
#include <QString>
#include <functional>

class QWidget;
class TClientDataSet;

// Connection name -> the window's data set the report reads through it.
using TConexoesRelatorio = QMap<QString, const TClientDataSet*>;

// One run of a report of the report project, as a window asks for it.
struct TPedidoRelatorio {
    QString Projeto;     // the report project file; empty when none was found at start
    QString Relatorio;   // the report's name in the project
    bool Visualizar = true;
    QString Arquivo;     // output file when PDF
    bool PDF = false;
    // The project's parameters.
    QString Modulo;
    QString Versao;
    QString Usuario;
    // The asking window's data sets, by connection name, and the window
    // itself (parent of the preview).
    TConexoesRelatorio Conexoes;
    QWidget* Janela = nullptr;
};

// The report engine that runs the requests. Until one is installed, a request
// tells the operator that printing is not available in this version.
using TMotorRelatorio = std::function<void(const TPedidoRelatorio&)>;
void DefinirMotorRelatorio(TMotorRelatorio pMotor);
void ExecutarRelatorio(const TPedidoRelatorio& pPedido);
