#pragma once
#include "domain/uTPadrao.h"

#include <memory>

class TEnderecoRua;
class TEnderecoSetor;
class TEnderecoTipo;

// A storage address. The code is stored as digits only (a letter position as
// two digits) and shown through an address mask; street, sector and type are
// created empty with the address and live as long as it does.
class TEndereco : public TPadrao {
public:
    explicit TEndereco(int pCodigo = 0, const QString& pEndereco = QString(), int pVolume = 0,
                       bool pStatus = false);
    ~TEndereco() override;

    // The address with this code or, failing that, with this name (quotes
    // removed, at most 20 characters); raises "Endereço não encontrado!".
    static std::unique_ptr<TEndereco> PegarEndereco(int pCodigo, const QString& pNome = QString());
    // Display form of any address code; an empty mask means the mask of the
    // address's own type (none when the address is unknown: code unchanged).
    static QString FormatarEndereco(const QString& pEndereco, const QString& pMascara);
    QString EnderecoFormatado(const QString& pMascara) const;

    int Codigo() const { return FCodigo; }
    void SetCodigo(int p) { FCodigo = p; }
    QString Endereco() const { return FEndereco; }
    void SetEndereco(const QString& p) { FEndereco = p; }
    TEnderecoRua* Rua() const { return FRua.get(); }
    void SetRua(std::unique_ptr<TEnderecoRua> p);
    TEnderecoSetor* Setor() const { return FSetor.get(); }
    void SetSetor(std::unique_ptr<TEnderecoSetor> p);
    TEnderecoTipo* Tipo() const { return FTipo.get(); }
    void SetTipo(std::unique_ptr<TEnderecoTipo> p);
    int Volume() const { return FVolume; }
    void SetVolume(int p) { FVolume = p; }
    bool Status() const { return FStatus; }
    void SetStatus(bool p) { FStatus = p; }

private:
    int FCodigo = 0;
    QString FEndereco;
    std::unique_ptr<TEnderecoRua> FRua;
    std::unique_ptr<TEnderecoSetor> FSetor;
    std::unique_ptr<TEnderecoTipo> FTipo;
    int FVolume = 0;
    bool FStatus = false;
};
