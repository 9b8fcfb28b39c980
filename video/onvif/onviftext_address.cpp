// The address helpers of the ONVIF client. Built into the video library rather than the SOAP
// library, since they read addresses with the program's one address parser.
#include "video/onvif/onviftext.h"

#include "model/streamaddress.h"

#include <QUrl>

namespace OnvifText {

MediaTarget parseMediaArgument(const QString &argument)
{
    MediaTarget t;
    const int quote = argument.indexOf(kSeparator);
    t.address = quote < 0 ? argument : argument.left(quote);
    t.tag = quote < 0 ? QString() : argument.mid(quote + 1);

    const StreamAddress::Parts parts = StreamAddress::parse(t.address);
    t.user = parts.user;
    t.password = parts.password;
    t.host = parts.host;
    // Builds the real service address and checks that it reads back as intended. A host text such
    // as "x/y" would shift the path to "/y/onvif/device_service" and is refused.
    const QUrl service(deviceServiceAddress(t.host), QUrl::StrictMode);
    t.valid = !t.host.isEmpty() && service.isValid() && !service.host().isEmpty()
              && service.userInfo().isEmpty() && service.path() == QLatin1String("/onvif/device_service");
    return t;
}

QString hostName(const QString &address)
{
    const QString authority = StreamAddress::parse(address).host;
    // Brackets are handled before the colon search because an IPv6 address contains colons itself.
    // "[fe80::1]:554" gives "fe80::1"; a missing closing bracket gives an empty name.
    if (authority.startsWith(QLatin1Char('['))) {   // [v6]:port
        const int close = authority.indexOf(QLatin1Char(']'));
        return close < 0 ? QString() : authority.mid(1, close - 1).toLower();
    }
    const int colon = authority.indexOf(QLatin1Char(':'));
    return (colon < 0 ? authority : authority.left(colon)).toLower();
}

QString insertCredentials(const QString &uri, const QString &user, const QString &password)
{
    // An address that already contains both words, in lower case and at any position, is returned
    // unchanged.
    if (uri.contains(QLatin1String("username")) && uri.contains(QLatin1String("password")))
        return uri;
    return StreamAddress::withCredentials(uri, user, password);
}

} // namespace OnvifText
