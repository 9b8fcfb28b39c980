#pragma once

#include <QString>

// Login passwords are kept as tagged, salted hash texts:
//     pbkdf2$<iterations>$<salt base64>$<hash base64>
// (PBKDF2-HMAC-SHA256). A stored value without the tag is a legacy plain password; it still
// verifies and is hashed when the account list is next saved. Nothing here logs a password.
namespace PasswordHash {

constexpr int kDefaultIterations = 600000;
// A stored text may not ask for more work than this (a crafted file must not stall the login).
constexpr int kMaxIterations = 10000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// A new hash text with a fresh random salt; an empty result means the random source failed.
QString hash(const QString &password, int iterations = kDefaultIterations);

// Whether the stored value is a well-formed hash text.
bool isHashed(const QString &stored);

// Whether the password matches the stored value: a hash text, or a legacy plain value
// (compared exactly). A value that carries the tag but is malformed matches nothing.
bool verify(const QString &password, const QString &stored);

// A login's check: the password against the stored value, at the full key-stretching cost
// whatever the stored value is. A plain stored value that matches is replaced by a fresh hash
// text of the password (left as it was should hashing fail).
bool verifyForLogin(const QString &password, QString &stored);

// The stored value as a hash text: hash texts are kept, anything else is hashed (and kept as
// it was should hashing fail).
QString ensureHashed(const QString &stored);

// The passwords of the built-in accounts, from "Document/config.ini" under the program root
// (group "config", keys "superPassword", "adminPassword", "userPassword"). Each may be a plain
// password or a hash text; missing keys give the built-in defaults. Reading them costs no key
// stretching: a plain value is hashed when its account logs in or the accounts are saved.
struct BuiltinPasswords
{
    QString super;
    QString admin;
    QString user;
};
BuiltinPasswords builtinPasswords();

// The settings key of a built-in account's password ("/config/superPassword" for "super"), or
// an empty text for any other name.
QString builtinPasswordKey(const QString &userName);

// At the login of a built-in account: when its key in "Document/config.ini" still holds a plain
// value, replaces it by a hash text, `hashOfPassword` (the login's own hash of `password`) when
// the plain value is that password, else a fresh hash of the value. True when the file changed.
bool hashBuiltinPasswordAtLogin(const QString &userName, const QString &password,
                                const QString &hashOfPassword);

// Replaces plain values of those keys in "Document/config.ini" by hash texts (a value that cannot
// be hashed stays) and makes the file readable by its owner only. The number of values hashed.
int hashBuiltinPasswordsInFile();

} // namespace PasswordHash
