#pragma once

// The start-up sequence of the station: the application's title and name, its
// look, then every process-wide object in one fixed order, then the message
// loop; after the loop, the objects are destroyed last first.
namespace Inicializacao {

void ConfigurarAplicacao();
void CriarObjetos();
void DestruirObjetos();
// The whole sequence; returns the process's exit code.
int Executar();

}  // namespace Inicializacao
