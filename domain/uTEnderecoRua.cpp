#include "domain/uTEnderecoRua.h"

TEnderecoRua::TEnderecoRua(int pCodigo, const QString& pNome) : TPadrao("TEnderecoRua"), FCodigo(pCodigo), FNome(pNome) {}
