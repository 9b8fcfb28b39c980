/*
    soapcpp2 interface of the ONVIF client: WS-Discovery 2005/04 (with WS-Addressing 2004/08),
    WS-Security UsernameToken, and the few device and media service types and operations the
    client calls. Only these are declared; unknown elements of an answer are skipped.

    Generated at build time: soapcpp2 -2 -C -x -I/usr/share/gsoap/import:/usr/share/gsoap
*/

#import "wsdd10.h"
#import "wsse.h"
#import "custom/duration.h"

//gsoap tds schema namespace: http://www.onvif.org/ver10/device/wsdl
//gsoap trt schema namespace: http://www.onvif.org/ver10/media/wsdl
//gsoap tt  schema namespace: http://www.onvif.org/ver10/schema
// The Probe names its device type in this namespace ("dn:NetworkVideoTransmitter"), so the
// envelope must declare the prefix.
//gsoap dn  schema namespace: http://www.onvif.org/ver10/network/wsdl

//gsoap tds schema elementForm: qualified
//gsoap trt schema elementForm: qualified
//gsoap tt  schema elementForm: qualified
//gsoap tds schema attributeForm: unqualified
//gsoap trt schema attributeForm: unqualified
//gsoap tt  schema attributeForm: unqualified

typedef char *tt__ReferenceToken;

enum tt__CapabilityCategory { tt__CapabilityCategory__All, tt__CapabilityCategory__Analytics,
    tt__CapabilityCategory__Device, tt__CapabilityCategory__Events, tt__CapabilityCategory__Imaging,
    tt__CapabilityCategory__Media, tt__CapabilityCategory__PTZ };

enum tt__StreamType { tt__StreamType__RTP_Unicast, tt__StreamType__RTP_Multicast };
enum tt__TransportProtocol { tt__TransportProtocol__UDP, tt__TransportProtocol__TCP,
    tt__TransportProtocol__RTSP, tt__TransportProtocol__HTTP };

struct tt__MediaCapabilities
{
    char *XAddr 1;
};

struct tt__Capabilities
{
    struct tt__MediaCapabilities *Media 0;
};

struct tt__Profile
{
    @tt__ReferenceToken token 1;
    char *Name 0;
};

struct tt__Transport
{
    enum tt__TransportProtocol Protocol 1;
    struct tt__Transport *Tunnel 0;
};

struct tt__StreamSetup
{
    enum tt__StreamType Stream 1;
    struct tt__Transport *Transport 1;
};

struct tt__MediaUri
{
    char *Uri 1;
    bool InvalidAfterConnect 1;
    bool InvalidAfterReboot 1;
    xsd__duration Timeout 1;
};

struct _tds__GetCapabilities
{
    int __sizeCategory 0;
    enum tt__CapabilityCategory *Category 0;
};

struct _tds__GetCapabilitiesResponse
{
    struct tt__Capabilities *Capabilities 0;
};

struct _trt__GetProfiles
{
    void *__dummy 0;
};

struct _trt__GetProfilesResponse
{
    int __sizeProfiles 0;
    struct tt__Profile *Profiles 0;
};

struct _trt__GetStreamUri
{
    struct tt__StreamSetup *StreamSetup 1;
    tt__ReferenceToken ProfileToken 1;
};

struct _trt__GetStreamUriResponse
{
    struct tt__MediaUri *MediaUri 0;
};

//gsoap tds service name: Device
//gsoap tds service method-protocol: GetCapabilities SOAP
//gsoap tds service method-style: GetCapabilities document
//gsoap tds service method-encoding: GetCapabilities literal
//gsoap tds service method-action: GetCapabilities http://www.onvif.org/ver10/device/wsdl/GetCapabilities
int __tds__GetCapabilities(struct _tds__GetCapabilities *tds__GetCapabilities,
                           struct _tds__GetCapabilitiesResponse *tds__GetCapabilitiesResponse);

//gsoap trt service name: Media
//gsoap trt service method-protocol: GetProfiles SOAP
//gsoap trt service method-style: GetProfiles document
//gsoap trt service method-encoding: GetProfiles literal
//gsoap trt service method-action: GetProfiles http://www.onvif.org/ver10/media/wsdl/GetProfiles
int __trt__GetProfiles(struct _trt__GetProfiles *trt__GetProfiles,
                       struct _trt__GetProfilesResponse *trt__GetProfilesResponse);

//gsoap trt service method-protocol: GetStreamUri SOAP
//gsoap trt service method-style: GetStreamUri document
//gsoap trt service method-encoding: GetStreamUri literal
//gsoap trt service method-action: GetStreamUri http://www.onvif.org/ver10/media/wsdl/GetStreamUri
int __trt__GetStreamUri(struct _trt__GetStreamUri *trt__GetStreamUri,
                        struct _trt__GetStreamUriResponse *trt__GetStreamUriResponse);
