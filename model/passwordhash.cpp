/*
 * Turns passwords into salted PBKDF2 strings with HMAC-SHA256, checks typed passwords against
 * them, and replaces plain values in the settings file with such strings. Hashing and checking
 * both go through derive, which calls OpenSSL functions looked up at run time. What counts as a
 * hash is decided by parse: four parts joined by '$', namely tag, iteration count, salt and hash.
 * A failure travels as an empty array or string, which callers test before they use or store the
 * result.
 */
#include "model/passwordhash.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QtDebug>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <dlfcn.h>

#include "model/programroot.h"
#include "model/safefile.h"
#include "model/logcategory.h"

namespace PasswordHash {

namespace {

const QString kTag = QStringLiteral("pbkdf2");

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool decodeBase64(const QString &text, QByteArray &out)
{
    // Without the abort flag Qt would skip illegal characters and still return bytes. Empty text
    // decodes successfully to nothing, which is why parse checks the sizes itself.
    const QByteArray::FromBase64Result r = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    out = r.decoded;
    return true;
}

bool parse(const QString &stored, Parsed &p)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kTag)
        return false;
    bool ok = false;
    // The upper limit bounds the work that a stored string can demand of derive.
    p.iterations = parts.at(1).toInt(&ok);
    if (!ok || p.iterations < 1 || p.iterations > kMaxIterations)
        return false;
    if (!decodeBase64(parts.at(2), p.salt) || p.salt.isEmpty() || p.salt.size() > 64)
        return false;
    // derive produces exactly kHashBytes, so a hash of another length could never match.
    if (!decodeBase64(parts.at(3), p.hash) || p.hash.size() != kHashBytes)
        return false;
    return true;
}

// OpenSSL's crypto library is opened when the first password is hashed or checked, not at
// start: a start that ends at the login never loads it.
#define WALL_STRINGIFY2(x) #x
// Two levels are needed so that the argument is expanded before it is quoted: a version macro
// defined as N gives "N", whereas a single level would give the macro's name.
#define WALL_STRINGIFY(x) WALL_STRINGIFY2(x)

struct Crypto
{
    // dlsym returns untyped addresses, so these signatures must agree with OpenSSL's own
    // declarations; the casts in crypto() take their types from here.
    int (*pbkdf2)(const char *, int, const unsigned char *, int, int, const EVP_MD *, int, unsigned char *) = nullptr;
    const EVP_MD *(*sha256)() = nullptr;
    int (*randomBytes)(unsigned char *, int) = nullptr;

    bool isValid() const { return pbkdf2 && sha256 && randomBytes; }
};

const Crypto &crypto()
{
    // Runs once, on first use, and the outcome is kept even if it is a failure, so a missing
    // library is not tried again until the program restarts. The handle is never closed because
    // the pointers must stay valid.
    static const Crypto loaded = [] {
        Crypto c;
        const char *soname = "libcrypto.so." WALL_STRINGIFY(OPENSSL_SHLIB_VERSION);
        void *library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (library) {
            c.pbkdf2 = reinterpret_cast<decltype(c.pbkdf2)>(dlsym(library, "PKCS5_PBKDF2_HMAC"));
            c.sha256 = reinterpret_cast<decltype(c.sha256)>(dlsym(library, "EVP_sha256"));
            c.randomBytes = reinterpret_cast<decltype(c.randomBytes)>(dlsym(library, "RAND_bytes"));
        }
        if (!c.isValid())
            qCWarning(lcModel) << LOG_WHERE("PasswordHash") << soname << "not loaded, passwords cannot be hashed:"
                               << (library ? "functions missing" : dlerror());
        return c;
    }();
    return loaded;
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const Crypto &c = crypto();
    if (!c.isValid())
        return QByteArray();
    // The UTF-8 bytes are what is hashed, so the length passed on is in bytes: a precomposed "é"
    // counts as 2.
    const QByteArray pw = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    const int rc = c.pbkdf2(pw.constData(), pw.size(), reinterpret_cast<const unsigned char *>(salt.constData()),
                            salt.size(), iterations, c.sha256(), out.size(),
                            reinterpret_cast<unsigned char *>(out.data()));
    if (rc != 1)
        return QByteArray();
    return out;
}

// Compares in a time that does not depend on where the bytes differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are collected with OR, so later equal bytes cannot clear them: 0x41 against 0x43
    // leaves 0x02 set to the end.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

QString hash(const QString &password, int iterations)
{
    // A count out of range is replaced by the default, not clamped, so that the string produced is
    // one that parse accepts.
    if (iterations < 1 || iterations > kMaxIterations)
        iterations = kDefaultIterations;
    QByteArray salt(kSaltBytes, '\0');
    const Crypto &c = crypto();
    // The pointers are tested before randomBytes is called through one of them. The salt is drawn
    // anew each time, so hashing the same password twice gives different strings.
    if (!c.isValid() || c.randomBytes(reinterpret_cast<unsigned char *>(salt.data()), salt.size()) != 1) {
        qCWarning(lcModel) << LOG_WHERE("PasswordHash::hash") << "no random salt available";
        return QString();
    }
    const QByteArray h = derive(password, salt, iterations);
    if (h.isEmpty()) {
        qCWarning(lcModel) << LOG_WHERE("PasswordHash::hash") << "key derivation failed";
        return QString();
    }
    // The iteration count is stored with the hash, so strings made with another count can still be
    // checked.
    return kTag + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(h.toBase64());
}

bool isHashed(const QString &stored)
{
    Parsed p;
    return parse(stored, p);
}

bool verify(const QString &password, const QString &stored)
{
    if (stored.startsWith(kTag + QLatin1Char('$'))) {
        Parsed p;
        // A value that begins with the tag is treated only as a hash; if it is malformed the check
        // fails, and it is not compared as plain text.
        if (!parse(stored, p)) {
            qCWarning(lcModel) << LOG_WHERE("PasswordHash::verify") << "malformed stored hash";
            return false;
        }
        const QByteArray h = derive(password, p.salt, p.iterations);
        return !h.isEmpty() && sameBytes(h, p.hash);
    }
    return sameBytes(password.toUtf8(), stored.toUtf8());
}

// `stored` is both input and output: after a match on a plain value it holds the new hash, and
// saving it is left to the caller. If hashing failed, the match still counts and `stored` stays
// unchanged.
bool verifyForLogin(const QString &password, QString &stored)
{
    if (stored.startsWith(kTag + QLatin1Char('$')))
        return verify(password, stored);
    // The stretching is paid before the comparison, so a plain value is no quicker to try.
    const QString h = hash(password);
    if (!sameBytes(password.toUtf8(), stored.toUtf8()))
        return false;
    if (!h.isEmpty())
        stored = h;
    return true;
}

// Can be applied repeatedly, since a hash comes back untouched. Getting the same string back means
// nothing changed, which both settings functions below use as their sign to write nothing.
QString ensureHashed(const QString &stored)
{
    if (isHashed(stored))
        return stored;
    // Should hashing fail, keep the value rather than lose the password.
    const QString h = hash(stored);
    return h.isEmpty() ? stored : h;
}

BuiltinPasswords builtinPasswords()
{
    // Values are returned as the file holds them, hashed or plain, so a typed password has to be
    // compared through verify, not with ==.
    QSettings settings(ProgramRoot::settingsFile(), QSettings::IniFormat);
    BuiltinPasswords pw;
    // The only place the built-in defaults are written down.
    pw.super = settings.value(QStringLiteral("/config/superPassword"),
                              QStringLiteral("Kelpa472")).toString();
    pw.admin = settings.value(QStringLiteral("/config/adminPassword"),
                              QStringLiteral("tulip")).toString();
    pw.user = settings.value(QStringLiteral("/config/userPassword"), QString()).toString();
    return pw;
}

QString builtinPasswordKey(const QString &userName)
{
    // The match is case-sensitive: "admin" gives "/config/adminPassword", while "Admin" gives an
    // empty string, meaning that the name is not built in.
    for (const char *name : {"super", "admin", "user"}) {
        if (userName == QLatin1String(name))
            return QStringLiteral("/config/") + QLatin1String(name) + QStringLiteral("Password");
    }
    return QString();
}

bool hashBuiltinPasswordAtLogin(const QString &userName, const QString &password,
                                const QString &hashOfPassword)
{
    const QString key = builtinPasswordKey(userName);
    const QString path = ProgramRoot::settingsFile();
    if (key.isEmpty() || !QFileInfo::exists(path))
        return false;
    {
        // The inner scope destroys the QSettings object, and with it any pending write, before
        // ownerOnly works on the file.
        QSettings settings(path, QSettings::IniFormat);
        const QVariant value = settings.value(key);
        if (!value.isValid() || isHashed(value.toString()))
            return false;
        const QString plain = value.toString();
        // The hash passed in is reused only if the file holds the very password just typed, which
        // saves a second derivation; otherwise it would belong to a different password, and the
        // file's own value is hashed.
        const QString h = plain == password && isHashed(hashOfPassword) ? hashOfPassword : ensureHashed(plain);
        if (h == plain)
            return false;
        settings.setValue(key, h);
        settings.sync();
        // Write errors show up only after sync(), so the status is read here and not right after
        // setValue.
        if (settings.status() != QSettings::NoError) {
            qCWarning(lcModel) << LOG_WHERE("PasswordHash::hashBuiltinPasswordAtLogin") << "settings not written:" << path;
            return false;
        }
    }
    SafeFile::ownerOnly(path, "PasswordHash::hashBuiltinPasswordAtLogin");
    return true;
}

int hashBuiltinPasswordsInFile()
{
    const QString path = ProgramRoot::settingsFile();
    // Without a file there is nothing to hash, and ownerOnly below would be given a path that does
    // not exist.
    if (!QFileInfo::exists(path))
        return 0;
    int hashed = 0;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const char *key : {"/config/superPassword", "/config/adminPassword", "/config/userPassword"}) {
            const QVariant value = settings.value(QLatin1String(key));
            // Missing keys are not created. With one entry hashed, one plain and one missing, only
            // the plain one is rewritten and the result is 1.
            if (!value.isValid() || isHashed(value.toString()))
                continue;
            const QString h = ensureHashed(value.toString());
            if (h == value.toString())
                continue;
            settings.setValue(QLatin1String(key), h);
            ++hashed;
        }
        settings.sync();
    }
    SafeFile::ownerOnly(path, "PasswordHash::hashBuiltinPasswordsInFile");
    return hashed;
}

} // namespace PasswordHash
