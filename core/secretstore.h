#pragma once

#include <QString>

#include <optional>

// Secrets kept on disk (passwords of the hosting account, configuration files,
// FTP accounts) are sealed with libsodium's crypto_secretbox under a key of the
// user's own: the key file lives in the user's configuration folder
// (ORVIK7XX_HOME when set, for tests) with mode 0600 and is created on first
// use. A sealed value is plain text, "sb1:" followed by Base64 of nonce and
// box, so it fits into settings.conf.
namespace SecretStore {

// The sealed text of plain; empty when no key can be had (logged).
QString seal(const QString &plain);

// The plain text of a sealed value; no value when the text is not sealed by
// this store, was sealed under another key or was changed.
std::optional<QString> open(const QString &sealed);

bool isSealed(const QString &text);

QString keyFilePath();

// A secret kept in settings.conf: the plain text of group/key. A value that
// was typed in as plain text is returned as it is and sealed in the file at
// once; a sealed value that does not open reads as empty (logged).
QString readSetting(const QString &group, const QString &key);
// Seals plain and stores it under group/key; an empty plain text is stored
// empty.
void writeSetting(const QString &group, const QString &key, const QString &plain);

} // namespace SecretStore
