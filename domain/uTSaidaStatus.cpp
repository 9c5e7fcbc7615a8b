#include "domain/uTSaidaStatus.h"

TSaidaStatus::TSaidaStatus() : TPadrao("TSaidaStatus") {}
