/*
 * Enciphers bytes in place with OpenSSL's ChaCha20. One cipher context keeps the position in the
 * key stream from each apply() to the next, and the constructor stores it only when every step
 * worked, so a null context marks a stream that is not ready.
 */
#include "link/chacha20.h"

#include <QtEndian>

#include <openssl/evp.h>

void ChaCha20Stream::ContextDeleter::operator()(evp_cipher_ctx_st *ctx) const
{
    EVP_CIPHER_CTX_free(ctx);
}

ChaCha20Stream::ChaCha20Stream() = default;
ChaCha20Stream::~ChaCha20Stream() = default;
ChaCha20Stream::ChaCha20Stream(ChaCha20Stream &&other) noexcept = default;
ChaCha20Stream &ChaCha20Stream::operator=(ChaCha20Stream &&other) noexcept = default;

ChaCha20Stream::ChaCha20Stream(const QByteArray &key, const QByteArray &nonce, quint32 counter)
{
    if (key.size() != keySize || nonce.size() != nonceSize)
        return;
    // OpenSSL takes the 32-bit block counter (little-endian) and the nonce
    // together as one 16-byte IV.
    unsigned char iv[4 + nonceSize];
    qToLittleEndian(counter, iv);
    std::copy(nonce.cbegin(), nonce.cend(), iv + 4);

    // Held locally until the cipher has started: an early return frees it and leaves the stream
    // not ready.
    std::unique_ptr<evp_cipher_ctx_st, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx
        || EVP_EncryptInit_ex(ctx.get(), EVP_chacha20(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()), iv) != 1)
        return;
    context = std::move(ctx);
}

bool ChaCha20Stream::apply(QByteArray &data)
{
    if (!context)
        return false;
    if (data.isEmpty())
        return true;
    // data() detaches the array from its implicitly shared copies, so only the caller's bytes
    // change.
    auto *bytes = reinterpret_cast<unsigned char *>(data.data());
    int written = 0;
    // A stream cipher: the output has the length of the input.
    return EVP_EncryptUpdate(context.get(), bytes, &written, bytes, data.size()) == 1
           && written == data.size();
}
