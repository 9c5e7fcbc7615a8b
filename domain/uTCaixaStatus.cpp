#include "domain/uTCaixaStatus.h"

TCaixaStatus::TCaixaStatus() : TPadrao("TCaixaStatus") {}
