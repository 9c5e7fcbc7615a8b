#include "domain/uTCaixaMotivoRetirada.h"

TCaixaMotivoRetirada::TCaixaMotivoRetirada() : TPadrao("TCaixaMotivoRetirada") {}
