#include "domain/uTCaixaTipoStatus.h"

TCaixaTipoStatus::TCaixaTipoStatus() : TPadrao("TCaixaTipoStatus") {}
