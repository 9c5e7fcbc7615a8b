#include "domain/uTEnderecoTipo.h"

TEnderecoTipo::TEnderecoTipo(int pCodigo, const QString& pNome) : TPadrao("TEnderecoTipo"), FCodigo(pCodigo), FNome(pNome) {}
