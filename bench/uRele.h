#pragma once
// A relay between the station and a PostgreSQL server reached through a unix
// socket, adding a fixed delay to every chunk of bytes each way: a link of
// 2 x delay per round trip, as between two buildings or over a VPN. It
// listens on a socket of its own folder (the PostgreSQL socket name, so a
// connection file names that folder as its server) and runs in a thread of
// its own until destroyed. POSIX only: the benchmark runs on Linux.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TRele {
public:
    // pPasta: the relay's own socket folder; pDestino: the server's socket
    // folder; both hold ".s.PGSQL.<pPorta>".
    TRele(const std::string& pPasta, const std::string& pDestino, int pPorta = 5432)
        : FDestino(pDestino + "/.s.PGSQL." + std::to_string(pPorta))
    {
        const std::string caminho = pPasta + "/.s.PGSQL." + std::to_string(pPorta);
        ::unlink(caminho.c_str());
        FEscuta = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco = Endereco(caminho);
        if (FEscuta < 0 || ::bind(FEscuta, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0
            || ::listen(FEscuta, 64) != 0)
            return;
        ::fcntl(FEscuta, F_SETFL, O_NONBLOCK);
        FOk = true;
        FLaco = std::thread([this] { Laco(); });
    }
    ~TRele()
    {
        FParar = true;
        if (FLaco.joinable())
            FLaco.join();
        for (auto& p : FPares)
            Fechar(p);
        if (FEscuta >= 0)
            ::close(FEscuta);
    }
    bool Ok() const { return FOk; }
    // The delay each way, in milliseconds, for the bytes read from now on.
    void DefinirAtraso(int pMs) { FAtrasoMs = pMs; }

private:
    using TRelogio = std::chrono::steady_clock;
    struct TPedaco {
        TRelogio::time_point Quando;
        std::string Bytes;
    };
    // One direction: bytes read from De wait their time, then go to Para.
    struct TSentido {
        int De = -1, Para = -1;
        std::deque<TPedaco> Fila;
        bool Fim = false;
    };
    struct TPar {
        TSentido Ida, Volta;
        bool Fechado = false;
    };

    static sockaddr_un Endereco(const std::string& pCaminho)
    {
        sockaddr_un e{};
        e.sun_family = AF_UNIX;
        std::strncpy(e.sun_path, pCaminho.c_str(), sizeof e.sun_path - 1);
        return e;
    }

    static void Fechar(TPar& p)
    {
        if (p.Fechado)
            return;
        ::close(p.Ida.De);
        ::close(p.Ida.Para);
        p.Fechado = true;
    }

    void Aceitar()
    {
        for (;;) {
            const int cliente = ::accept(FEscuta, nullptr, nullptr);
            if (cliente < 0)
                return;
            const int servidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un destino = Endereco(FDestino);
            if (servidor < 0 || ::connect(servidor, reinterpret_cast<sockaddr*>(&destino), sizeof destino) != 0) {
                ::close(cliente);
                if (servidor >= 0)
                    ::close(servidor);
                continue;
            }
            TPar par;
            par.Ida.De = par.Volta.Para = cliente;
            par.Ida.Para = par.Volta.De = servidor;
            FPares.push_back(std::move(par));
        }
    }

    // Reads what arrived on s (stamped with its due time); false at its end.
    bool Ler(TSentido& s)
    {
        char buffer[65536];
        const ssize_t n = ::read(s.De, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        s.Fila.push_back({TRelogio::now() + std::chrono::milliseconds(FAtrasoMs.load()), std::string(buffer, size_t(n))});
        return true;
    }

    // Sends what is due; false when the other side is gone.
    static bool Enviar(TSentido& s)
    {
        const auto agora = TRelogio::now();
        while (!s.Fila.empty() && s.Fila.front().Quando <= agora) {
            std::string& bytes = s.Fila.front().Bytes;
            while (!bytes.empty()) {
                const ssize_t n = ::write(s.Para, bytes.data(), bytes.size());
                if (n <= 0)
                    return false;
                bytes.erase(0, size_t(n));
            }
            s.Fila.pop_front();
        }
        return true;
    }

    void Laco()
    {
        while (!FParar) {
            std::vector<pollfd> fds{{FEscuta, POLLIN, 0}};
            auto proximo = TRelogio::now() + std::chrono::milliseconds(50);
            for (auto& p : FPares) {
                if (p.Fechado)
                    continue;
                for (TSentido* s : {&p.Ida, &p.Volta}) {
                    if (!s->Fim)
                        fds.push_back({s->De, POLLIN, 0});
                    if (!s->Fila.empty() && s->Fila.front().Quando < proximo)
                        proximo = s->Fila.front().Quando;
                }
            }
            const auto espera = std::chrono::duration_cast<std::chrono::microseconds>(proximo - TRelogio::now());
            const int ms = int(std::max<long long>(0, (espera.count() + 999) / 1000));
            ::poll(fds.data(), nfds_t(fds.size()), ms);
            if (fds[0].revents & POLLIN)
                Aceitar();
            size_t f = 1;
            for (auto& p : FPares) {
                if (p.Fechado)
                    continue;
                for (TSentido* s : {&p.Ida, &p.Volta}) {
                    if (s->Fim)
                        continue;
                    if (f < fds.size() && fds[f].fd == s->De && (fds[f].revents & (POLLIN | POLLHUP | POLLERR))
                        && !Ler(*s))
                        s->Fim = true;
                    ++f;
                }
                const bool ok = Enviar(p.Ida) && Enviar(p.Volta);
                if (!ok || ((p.Ida.Fim || p.Volta.Fim) && p.Ida.Fila.empty() && p.Volta.Fila.empty()))
                    Fechar(p);
            }
        }
    }

    std::string FDestino;
    int FEscuta = -1;
    bool FOk = false;
    std::atomic<bool> FParar{false};
    std::atomic<int> FAtrasoMs{0};
    std::vector<TPar> FPares;
    std::thread FLaco;
};
