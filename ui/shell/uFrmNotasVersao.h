#pragma once
#include "ui/shell/uFrmNotasVersaoPadrao.h"

// The releases of the checking station, newest first.
class TFrmNotasVersao : public TFrmNotasVersaoPadrao {
    Q_OBJECT

public:
    explicit TFrmNotasVersao(QWidget* pPai = nullptr);
};
