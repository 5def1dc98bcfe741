/*
 * Hashes passwords with libsodium's Argon2id and checks typed ones against what is stored. Both
 * paths put the password through the same canonical form first, so " abc " and "ABC" count as
 * equal; changing that form would stop existing hashes from matching.
 */
#include "session/Passwords.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <sodium.h>

namespace kq {
namespace {

QByteArray canonical(const QString& password)
{
    if (sodium_init() < 0)
        throw Exception("Não foi possível iniciar a biblioteca de senhas");
    return AnsiUpperCase(password.trimmed()).toUtf8();
}

} // namespace

QString HashPassword(const QString& password)
{
    const QByteArray bytes = canonical(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Exception("Memória insuficiente para proteger a senha");
    // The string carries its own random salt and cost limits, so hashing one password twice gives
    // different texts.
    return QString::fromLatin1(hash);
}

bool PasswordMatches(const QString& typed, const QString& stored)
{
    const QByteArray bytes = canonical(typed);
    const QByteArray hash = stored.trimmed().toUtf8();
    if (hash.startsWith(crypto_pwhash_argon2id_STRPREFIX))
        return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), bytes.size()) == 0;
    return bytes == canonical(stored);
}

} // namespace kq
