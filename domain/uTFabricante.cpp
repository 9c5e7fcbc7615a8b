#include "domain/uTFabricante.h"

TFabricante::TFabricante(int pCodigo, const QString& pNome) : TPadrao("TFabricante"), FCodigo(pCodigo), FNome(pNome) {}
