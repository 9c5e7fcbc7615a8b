#pragma once
#include <QString>

// A process-wide container of one entity's prepared statements. Creating one
// only builds its statements; DataModuleCreate is its creation handler, run by
// the start-up sequence, whose errors are shown and do not stop the sequence.
class TDataModule {
public:
    explicit TDataModule(QString pNome) : FNome(std::move(pNome)) {}
    virtual ~TDataModule() = default;
    TDataModule(const TDataModule&) = delete;
    TDataModule& operator=(const TDataModule&) = delete;

    const QString& Nome() const { return FNome; }
    virtual void DataModuleCreate() {}

private:
    QString FNome;
};
