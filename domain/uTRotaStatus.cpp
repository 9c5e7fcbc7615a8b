#include "domain/uTRotaStatus.h"

TRotaStatus::TRotaStatus() : TPadrao("TRotaStatus") {}
