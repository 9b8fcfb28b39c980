#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

#include "video/onvif/onvifclient.h"

// One gSOAP context for one discovery or one media query of the ONVIF client: WS-Discovery
// Probe and ProbeMatches over UDP, and the device and media calls over HTTP. Qt types only in
// this header, so the library's build flags stay inside the folder.
class OnvifSession : public OnvifClient
{
public:
    // Receive, send and connect time-outs of every exchange, in seconds.
    explicit OnvifSession(int timeoutSeconds);
    ~OnvifSession() override;
    OnvifSession(const OnvifSession &) = delete;
    OnvifSession &operator=(const OnvifSession &) = delete;

    bool sendProbe(const QString &endpoint, const QString &messageId) override;
    Receive receiveMatches(QStringList *xaddrs) override;
    void setUsernameToken(const QString &user, const QString &password, const QByteArray &nonce,
                          const QString &created) override;
    void clearSecurity() override;
    bool getCapabilities(const QString &deviceService, QString *mediaAddress) override;
    bool getProfiles(const QString &mediaService, QStringList *tokens) override;
    bool getStreamUri(const QString &mediaService, const QString &profileToken, QString *uri,
                      QString *dump = nullptr) override;
    Failure failure() const override;
    int errorCode() const override;
    QString faultText() const override;

    static const char *passwordDigestType();

private:
    bool prepareEndpoint(const QString &endpoint);

    struct Context;
    std::unique_ptr<Context> d;
};
