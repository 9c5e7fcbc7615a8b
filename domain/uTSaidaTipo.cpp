#include "domain/uTSaidaTipo.h"

TSaidaTipo::TSaidaTipo() : TPadrao("TSaidaTipo") {}
