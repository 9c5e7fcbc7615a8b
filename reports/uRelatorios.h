#pragma once

// The reports layer joins the station at start-up: the engine that runs the
// windows' print requests on the report project, and the report windows the
// main window's "Relatórios" menu opens.
namespace Relatorios {
void Instalar();
}
