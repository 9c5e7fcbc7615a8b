#pragma once
#include <QString>
#include <vector>

class TQuery;

// A process-wide container of one entity's prepared statements. Creating one
// only builds its statements; DataModuleCreate is its creation handler, run by
// the start-up sequence, whose errors are shown and do not stop the sequence.
//
// The statements a module's constructor builds register themselves with it,
// so that tools can list every statement of the program (the statement
// catalogue) without a connection.
class TDataModule {
public:
    explicit TDataModule(QString pNome);
    virtual ~TDataModule();
    TDataModule(const TDataModule&) = delete;
    TDataModule& operator=(const TDataModule&) = delete;

    const QString& Nome() const { return FNome; }
    virtual void DataModuleCreate() {}

    // The module's statements, in the order its constructor built them.
    const std::vector<const TQuery*>& Consultas() const { return FConsultas; }

    // Ends the registration window that a module's constructor opens; called
    // right after a module is constructed, so a statement built elsewhere
    // later is never taken for one of its members.
    static void EncerrarCriacao();
    // Called by every statement's constructor.
    static void RegistrarConsulta(const TQuery* pConsulta);

private:
    QString FNome;
    std::vector<const TQuery*> FConsultas;
};
