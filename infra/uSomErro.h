#pragma once
#include <QByteArray>
#include <optional>

// The samples of an uncompressed WAV file, ready for the sound device.
struct TSomPcm {
    int Canais = 0;
    int Taxa = 0;            // frames per second
    int BitsPorAmostra = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray Amostras;     // whole frames only
};

// Reads a RIFF/WAVE file holding 8- or 16-bit PCM. Anything else, including a
// damaged or truncated header, gives no sound rather than a failure, so the
// caller can fall back to the beep.
std::optional<TSomPcm> LerWavPcm(const QByteArray& pArquivo);
