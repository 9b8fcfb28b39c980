#pragma once

#include <QString>

// The IPv4 address fields of the connection dialogs: input mask "###.###.###.###", so an
// empty field reads "..." and a part may be up to three characters of digits or signs.
namespace AddressField {

extern const QString kInputMask;

// The address in canonical form (each of four parts 0-255, leading zeros dropped); empty when
// the text is not such an address. Leading zeros are dropped because the socket layer reads
// "010" as an octal eight.
QString canonical(const QString &text);

// The gateway of an address: its first three parts each read as a decimal integer (0 when
// empty or not a number) and ".1" ("10.0.0.7" gives "10.0.0.1", "..." gives "0.0.0.1").
QString gatewayFromNumbers(const QString &address);
// The gateway of an address with its first three parts kept as text; empty when the text has
// fewer than three parts.
QString gatewayFromText(const QString &address);

} // namespace AddressField
