#pragma once

#include <QByteArray>

#include <memory>

struct evp_cipher_ctx_st;

// One direction of a ChaCha20 stream (RFC 8439: 20 rounds, 256-bit key,
// 32-bit block counter, 96-bit nonce). Every call continues the same key
// stream, so a message may be split into any pieces: enciphering "ab" then
// "c" gives the same bytes as enciphering "abc". Enciphering and deciphering
// are the same operation.
class ChaCha20Stream
{
public:
    static constexpr int keySize = 32;
    static constexpr int nonceSize = 12;

    // A stream that is not ready: apply() refuses every message.
    ChaCha20Stream();
    // Starts the key stream at block `counter`. The stream is not ready when
    // the key or the nonce has the wrong size or the cipher cannot start.
    ChaCha20Stream(const QByteArray &key, const QByteArray &nonce, quint32 counter = 0);
    ~ChaCha20Stream();

    ChaCha20Stream(ChaCha20Stream &&other) noexcept;
    ChaCha20Stream &operator=(ChaCha20Stream &&other) noexcept;
    ChaCha20Stream(const ChaCha20Stream &) = delete;
    ChaCha20Stream &operator=(const ChaCha20Stream &) = delete;

    bool isReady() const { return context != nullptr; }

    // Combines the data with the next bytes of the key stream, in place;
    // false (data unusable) when the stream is not ready or the cipher fails.
    bool apply(QByteArray &data);

private:
    struct ContextDeleter
    {
        void operator()(evp_cipher_ctx_st *context) const;
    };
    std::unique_ptr<evp_cipher_ctx_st, ContextDeleter> context;
};
