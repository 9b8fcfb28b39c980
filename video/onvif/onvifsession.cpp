/*
 * Talks SOAP to network cameras through one gSOAP context that the constructor sets up and the
 * destructor frees. For discovery, sendProbe() sends the question and receiveMatches() takes one
 * message per call until it reports the end. For media queries, setUsernameToken() fills the
 * security header, getCapabilities() yields the media address, and getProfiles() and
 * getStreamUri() take that address. These exchanges share the context's error field, so failure(),
 * errorCode() and faultText() describe the latest one and must be read before the next.
 */
#include "video/onvif/onvifsession.h"

#include "video/onvif/onviftext.h"

#include "soapH.h"
#include "wsseapi.h"

#include <QTextStream>

#include <cstring>
#include <mutex>
#include <vector>

// The runtime refers to the generated table by this global name.
#include "wsdd.nsmap"

namespace {

// The generated table, and the prefix "dn" that the Probe's device type uses.
const Namespace *namespaceTable()
{
    // The generated table ends at a null id, so an added entry must stand before that end mark.
    // The table is copied without the mark, then "dn" and a new mark are appended. It is static
    // because the runtime keeps the pointer.
    static const std::vector<Namespace> table = [] {
        std::vector<Namespace> t;
        for (const Namespace *n = namespaces; n->id; ++n)
            t.push_back(*n);
        t.push_back({"dn", "http://www.onvif.org/ver10/network/wsdl", nullptr, nullptr});
        t.push_back({nullptr, nullptr, nullptr, nullptr});
        return t;
    }();
    return table.data();
}

const char kDiscoveryUrn[] = "urn:schemas-xmlsoap-org:ws:2005:04:discovery";
const char kProbeAction[] = "http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe";

} // namespace

// Header and token fields are plain pointers into these byte arrays. Assigning a new text can free
// the old buffer, so the matching header pointer must be set again in the same step. The soap
// pointer is freed by the session's destructor, not by this struct.
struct OnvifSession::Context
{
    struct soap *soap = nullptr;
    // Texts handed to the runtime stay alive while the context does.
    QByteArray messageId, user, digest, nonce, created;
};

OnvifSession::OnvifSession(int timeoutSeconds)
    : d(new Context)
{
    // The SSL library is set up for the whole process, so sessions created at the same time on
    // several threads must not repeat it.
    static std::once_flag sslInit;
    std::call_once(sslInit, [] { soap_ssl_init(); });
    d->soap = soap_new();
    soap_set_namespaces(d->soap, namespaceTable());
    // With this flag char strings hold UTF-8, which matches the toUtf8() and fromUtf8()
    // conversions used throughout.
    soap_set_mode(d->soap, SOAP_C_UTFSTRING);
    soap_set_imode(d->soap, SOAP_C_UTFSTRING);
    soap_set_omode(d->soap, SOAP_C_UTFSTRING);
    // gSOAP reads a positive value as seconds, a negative one as microseconds and zero as no
    // time-out.
    d->soap->recv_timeout = timeoutSeconds;
    d->soap->send_timeout = timeoutSeconds;
    d->soap->connect_timeout = timeoutSeconds;
}

OnvifSession::~OnvifSession()
{
    // The order matters: managed C++ objects go first, then the remaining temporary data, then the
    // context's own state, and last the context itself. The byte arrays of Context outlive all
    // four calls.
    soap_destroy(d->soap);
    soap_end(d->soap);
    soap_done(d->soap);
    soap_free(d->soap);
}

bool OnvifSession::sendProbe(const QString &endpoint, const QString &messageId)
{
    struct soap *soap = d->soap;
    // Makes sure a header exists, then resets its fields, so a token left from an earlier call
    // does not travel with the probe.
    soap_header(soap);
    soap_default_SOAP_ENV__Header(soap, soap->header);
    d->messageId = messageId.toUtf8();
    soap->header->wsa__MessageID = d->messageId.data();
    soap->header->wsa__To = const_cast<char *>(kDiscoveryUrn);
    soap->header->wsa__Action = const_cast<char *>(kProbeAction);

    // The probe and its scopes can live on the stack, since the message is written out before the
    // send call returns. The send does not wait for answers; receiveMatches() collects them.
    wsdd__ProbeType probe;
    soap_default_wsdd__ProbeType(soap, &probe);
    wsdd__ScopesType scopes;
    soap_default_wsdd__ScopesType(soap, &scopes);
    scopes.__item = const_cast<char *>("");
    probe.Scopes = &scopes;
    probe.Types = const_cast<char *>("dn:NetworkVideoTransmitter");

    const QByteArray target = endpoint.toUtf8();
    return soap_send___wsdd__Probe(soap, target.constData(), nullptr, &probe) == SOAP_OK;
}

OnvifSession::Receive OnvifSession::receiveMatches(QStringList *xaddrs)
{
    xaddrs->clear();
    __wsdd__ProbeMatches matches;
    soap_default___wsdd__ProbeMatches(d->soap, &matches);
    if (soap_recv___wsdd__ProbeMatches(d->soap, &matches) != SOAP_OK) {
        // A time-out or a closed socket ends the receiving; a message that arrived but did not
        // parse or was a fault is skipped.
        if (d->soap->error == SOAP_EOF || d->soap->error == SOAP_TCP_ERROR
            || d->soap->error == SOAP_UDP_ERROR)
            return Receive::Ended;
        return Receive::Fault;
    }
    if (d->soap->error)
        return Receive::Fault;
    // A message without a body element still counts as Matches, with an empty list.
    if (matches.wsdd__ProbeMatches) {
        const wsdd__ProbeMatchesType *m = matches.wsdd__ProbeMatches;
        // Adds one entry per match, empty when a device named no address, so list positions follow
        // the message. An entry is the XAddrs text as received and may hold several addresses
        // separated by spaces.
        for (int k = 0; k < m->__sizeProbeMatch; ++k)
            xaddrs->append(QString::fromUtf8(m->ProbeMatch[k].XAddrs ? m->ProbeMatch[k].XAddrs : ""));
    }
    return Receive::Matches;
}

void OnvifSession::setUsernameToken(const QString &user, const QString &password,
                                    const QByteArray &nonce, const QString &created)
{
    struct soap *soap = d->soap;
    // Detaches the previous token first, so that the new one is built in a fresh security element.
    clearSecurity();
    d->user = user.toUtf8();
    // The digest takes the raw nonce while the message carries it in Base64; the camera decodes it
    // and repeats the sum. The created text must be the same string in both places.
    d->digest = OnvifText::passwordDigest(nonce, created, password).toLatin1();
    d->nonce = nonce.toBase64();
    d->created = created.toUtf8();
    // The text variant passes the given string on unchanged, which lets the ready digest go in as
    // the password. The type is then switched to digest, and the nonce and time that went into the
    // sum are added. The library's digest variant would choose its own nonce and time.
    soap_wsse_add_UsernameTokenText(soap, nullptr, d->user.constData(), d->digest.constData());
    _wsse__UsernameToken *token = soap->header->wsse__Security->UsernameToken;
    token->Password->Type = const_cast<char *>(passwordDigestType());
    token->Nonce = soap_new_wsse__EncodedString(soap);
    token->Nonce->__item = d->nonce.data();
    token->wsu__Created = d->created.data();
    d->messageId = OnvifText::messageId().toUtf8();
    soap->header->wsa__MessageID = d->messageId.data();
}

void OnvifSession::clearSecurity()
{
    // There is no header before the first message. The detached objects are not freed here; they
    // belong to the context and go with it.
    if (d->soap->header) {
        d->soap->header->wsse__Security = nullptr;
        d->soap->header->wsa__MessageID = nullptr;
    }
}

bool OnvifSession::prepareEndpoint(const QString &endpoint)
{
    // Sets an error code for the refused address, so that errorCode() does not return the outcome
    // of an earlier call.
    if (!OnvifText::isServiceAddress(endpoint)) {
        d->soap->error = SOAP_SSL_ERROR;
        return false;
    }
    if (endpoint.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)) {
        // Server certificate and host name are checked against the system's authorities.
        if (soap_ssl_client_context(d->soap, SOAP_SSL_DEFAULT, nullptr, nullptr, nullptr,
                                    "/etc/ssl/certs", nullptr) != SOAP_OK)
            return false;
    }
    return true;
}

bool OnvifSession::getCapabilities(const QString &deviceService, QString *mediaAddress)
{
    mediaAddress->clear();
    if (!prepareEndpoint(deviceService))
        return false;
    // Requests and responses start from the generated defaults, since as stack objects their
    // pointers and counts would otherwise be indeterminate.
    _tds__GetCapabilities request;
    soap_default__tds__GetCapabilities(d->soap, &request);
    _tds__GetCapabilitiesResponse response;
    soap_default__tds__GetCapabilitiesResponse(d->soap, &response);
    const QByteArray target = deviceService.toUtf8();
    if (soap_call___tds__GetCapabilities(d->soap, target.constData(), nullptr, &request, &response)
        != SOAP_OK)
        return false;
    // Each level of the answer is optional. A true result with an empty address means the device
    // answered but named no media service.
    if (response.Capabilities && response.Capabilities->Media && response.Capabilities->Media->XAddr)
        *mediaAddress = QString::fromUtf8(response.Capabilities->Media->XAddr);
    return true;
}

bool OnvifSession::getProfiles(const QString &mediaService, QStringList *tokens)
{
    tokens->clear();
    if (!prepareEndpoint(mediaService))
        return false;
    _trt__GetProfiles request;
    soap_default__trt__GetProfiles(d->soap, &request);
    _trt__GetProfilesResponse response;
    soap_default__trt__GetProfilesResponse(d->soap, &response);
    const QByteArray target = mediaService.toUtf8();
    if (soap_call___trt__GetProfiles(d->soap, target.constData(), nullptr, &request, &response)
        != SOAP_OK)
        return false;
    // Keeps the order of the response, with an empty entry for a profile that has no token.
    for (int i = 0; i < response.__sizeProfiles; ++i)
        tokens->append(QString::fromUtf8(response.Profiles[i].token ? response.Profiles[i].token : ""));
    return true;
}

bool OnvifSession::getStreamUri(const QString &mediaService, const QString &profileToken,
                                QString *uri, QString *dump)
{
    uri->clear();
    if (!prepareEndpoint(mediaService))
        return false;
    // The request points to the setup, the setup to the transport, and the token pointer into a
    // local byte array, so all of them must live until the call returns.
    tt__Transport transport;
    soap_default_tt__Transport(d->soap, &transport);
    transport.Protocol = tt__TransportProtocol__RTSP;
    tt__StreamSetup setup;
    soap_default_tt__StreamSetup(d->soap, &setup);
    setup.Stream = tt__StreamType__RTP_Unicast;
    setup.Transport = &transport;
    const QByteArray token = profileToken.toUtf8();
    _trt__GetStreamUri request;
    soap_default__trt__GetStreamUri(d->soap, &request);
    request.StreamSetup = &setup;
    request.ProfileToken = const_cast<char *>(token.constData());
    _trt__GetStreamUriResponse response;
    soap_default__trt__GetStreamUriResponse(d->soap, &response);
    const QByteArray target = mediaService.toUtf8();
    if (soap_call___trt__GetStreamUri(d->soap, target.constData(), nullptr, &request, &response)
        != SOAP_OK)
        return false;
    // A response without an address still returns true with an empty uri; callers must test the
    // text too. The dump is written only after a successful call, so a failed one leaves it
    // unchanged.
    const tt__MediaUri *media = response.MediaUri;
    if (media && media->Uri)
        *uri = QString::fromUtf8(media->Uri);
    if (dump) {
        dump->clear();
        QTextStream out(dump);
        out << "MediaUri: " << (media ? "present" : "(null)") << '\n';
        if (media) {
            out << "   |- InvalidAfterConnect: " << (media->InvalidAfterConnect ? "true" : "false") << '\n'
                << "   |- InvalidAfterReboot:  " << (media->InvalidAfterReboot ? "true" : "false") << '\n'
                << "   |- Timeout:             " << qint64(media->Timeout) << '\n';
        }
    }
    return true;
}

OnvifSession::Failure OnvifSession::failure() const
{
    // Transport errors are tested first, then the HTTP status, which gSOAP stores in the same
    // error field, and last the SOAP fault.
    const int error = d->soap->error;
    if (error == SOAP_TCP_ERROR || error == SOAP_EOF || error == SOAP_UDP_ERROR)
        return Failure::Unreachable;
    if (error == 401 || error == 403)
        return Failure::Unauthorized;
    // ONVIF's fault for a refused token is ter:NotAuthorized; WS-Security's wsse:FailedAuthentication.
    const char *subcode = soap_fault_subcode(d->soap);
    // Searches for the name inside the subcode because its namespace prefix can differ between
    // devices: "ter:NotAuthorized" matches by its second half.
    if (subcode && (std::strstr(subcode, "NotAuthorized") || std::strstr(subcode, "FailedAuthentication")))
        return Failure::Unauthorized;
    return Failure::Error;
}

int OnvifSession::errorCode() const
{
    return d->soap->error;
}

QString OnvifSession::faultText() const
{
    // Both calls return a pointer to a string pointer, and either level may be null. With neither
    // text the result is a single space, not an empty string.
    const char *const *code = soap_faultcode(d->soap);
    const char *const *text = soap_faultstring(d->soap);
    return QString::fromUtf8(code && *code ? *code : "") + QLatin1Char(' ')
           + QString::fromUtf8(text && *text ? *text : "");
}

const char *OnvifSession::passwordDigestType()
{
    return wsse_PasswordDigestURI;
}

// C linkage keeps the name unmangled for a dlsym() look-up, and default visibility exports it even
// when the library hides its other symbols. The caller owns the returned object.
extern "C" __attribute__((visibility("default"))) OnvifClient *wall_onvif_new_client(int timeoutSeconds)
{
    return new OnvifSession(timeoutSeconds);
}
