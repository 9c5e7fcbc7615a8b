#pragma once
#include <QString>

// Process-wide facts about the running station that infra and domain need
// without reaching for the windowing layer.
namespace Aplicacao {

inline const QString Titulo = QStringLiteral("D8 EDO - Conferência");
inline const QString Nome = QStringLiteral("Conferencia");

// Folder of the program file, with a trailing separator. Tests point it at a
// scratch folder; the program leaves it at the executable's folder.
QString Pasta();
void DefinirPasta(const QString& pPasta);

// A termination request made while the process-wide objects are created does
// not stop the creation: the application ends at the first message it runs.
void SolicitarTermino();
bool TerminoSolicitado();
void RedefinirTermino();

}  // namespace Aplicacao
