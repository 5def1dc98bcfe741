#pragma once

#include <QString>

namespace kq {

/// What to store in USUARIO.SENHA: an Argon2id hash of the password, trimmed and in upper case.
QString HashPassword(const QString& password);

/// `stored` is such a hash, or the password in the clear as older module programs write it. Blanks around and case
/// do not count.
bool PasswordMatches(const QString& typed, const QString& stored);

} // namespace kq
