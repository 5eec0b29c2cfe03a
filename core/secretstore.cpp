#include "core/secretstore.h"

#include "core/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String prefix("sb1:");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QString configDir()
{
    const QString home = qEnvironmentVariable("ORVIK7XX_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("orvik7xx"));
}

// Creates the key file with mode 0600 in one step, so the key is never
// readable by others, not even for a moment.
bool createKeyFile(const QString &path, QByteArray *key)
{
    key->resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(key->data(), size_t(key->size()));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, key->constData(), size_t(key->size())) == key->size();
    const bool closed = ::close(fd) == 0;
    // A key cut short (the disk full) would be refused at every later start
    // as a wrong size: the file is ours (O_EXCL), so it goes, and the next
    // start makes it again.
    if (!written || !closed) {
        ::unlink(QFile::encodeName(path).constData());
        return false;
    }
    return true;
}

// The key of this user; empty when it can neither be read nor made.
QByteArray loadKey()
{
    if (!sodiumReady())
        return {};
    const QString path = SecretStore::keyFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray key = file.readAll();
        if (key.size() == crypto_secretbox_KEYBYTES)
            return key;
        qWarning() << "Secret key file has a wrong size:" << path;
        return {};
    }
    QByteArray key;
    if (createKeyFile(path, &key))
        return key;
    // Another process may have made it in the meantime.
    if (file.open(QIODevice::ReadOnly) && file.size() == crypto_secretbox_KEYBYTES)
        return file.readAll();
    qWarning() << "Secret key file cannot be created:" << path;
    return {};
}

} // namespace

namespace SecretStore {

QString keyFilePath()
{
    return QDir(configDir()).filePath(QStringLiteral("secret.key"));
}

bool isSealed(const QString &text)
{
    return text.startsWith(prefix);
}

QString seal(const QString &plain)
{
    const QByteArray key = loadKey();
    if (key.isEmpty())
        return {};
    const QByteArray message = plain.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          quint64(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return prefix + QString::fromLatin1(out.toBase64());
}

std::optional<QString> open(const QString &sealed)
{
    if (!isSealed(sealed))
        return std::nullopt;
    const QByteArray box = QByteArray::fromBase64(sealed.mid(prefix.size()).toLatin1());
    const int minimum = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (box.size() < minimum)
        return std::nullopt;
    const QByteArray key = loadKey();
    if (key.isEmpty())
        return std::nullopt;
    QByteArray message(box.size() - minimum, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData()))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

QString readSetting(const QString &group, const QString &key)
{
    const QString stored = ::readSetting(group, key).toString();
    if (stored.isEmpty())
        return {};
    if (!isSealed(stored)) {
        writeSetting(group, key, stored);
        return stored;
    }
    const std::optional<QString> plain = open(stored);
    if (!plain) {
        qWarning() << "A protected setting cannot be opened:" << group + QLatin1Char('/') + key;
        return {};
    }
    return *plain;
}

void writeSetting(const QString &group, const QString &key, const QString &plain)
{
    if (plain.isEmpty()) {
        ::writeSetting(group, key, QString());
        return;
    }
    const QString sealed = seal(plain);
    if (sealed.isEmpty()) {
        // Without a key the secret is not kept at all rather than kept in clear.
        qWarning() << "A protected setting is not stored:" << group + QLatin1Char('/') + key;
        return;
    }
    ::writeSetting(group, key, sealed);
}

} // namespace SecretStore
