#pragma once

#include <QString>

// Camera and stream addresses ("scheme://[user[:password]@]host[:port][/path]"): the one parser
// that log redaction, the ONVIF client and the list file use, and the one builder that puts
// credentials into an address.
namespace StreamAddress {

struct Parts
{
    QString prefix;     // up to and including the first "//"; empty when there is none
    QString userInfo;   // as written, between the prefix and the "@" before the host
    bool hasUserInfo = false;
    QString user;       // percent-decoded
    QString password;   // percent-decoded; what follows the first ":" of the user info
    bool hasPassword = false;
    QString host;       // with its port when one is given
    QString rest;       // path, query and fragment, from the first "/", "?" or "#" after the host
};

// The user information ends at the last "@" before the host, so a typed password may hold
// "@", ":" and even "/", "?" or "#" (when what follows its "@" is a host) without moving the host.
Parts parse(const QString &address);

// The address without its user information.
QString withoutCredentials(const QString &address);

// The address with "user:password@" after its first "//", both percent-encoded, so that no
// character of either can change the host; user information already there is replaced. An
// address without "//" comes back unchanged.
QString withCredentials(const QString &address, const QString &user, const QString &password);

// Every address in `text` with its password shown as "***" ("user:***@").
QString redact(const QString &text);

// Blanks (space, TAB, line breaks) percent-encoded, so the address stays one field of the
// camera list file.
QString encodeBlanks(const QString &address);

} // namespace StreamAddress
