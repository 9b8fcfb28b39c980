#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Display-unit command texts: the check every command passes before it goes out, the
// lines of an edit box, and the built-in commands of the first nine presets.
namespace ScreenCommand {

enum class Fault { None, NotHex, NotPlain };
// Hexadecimal commands may hold only hexadecimal digits and blanks; text commands no "<",
// ">", "," or control character (they travel inside the processor's command).
Fault check(const QString &text, bool hex);
inline bool acceptable(const QString &text, bool hex) { return check(text, hex) == Fault::None; }

// The lines of an edit box, empty lines dropped.
QStringList lines(const QString &text);

// The built-in whole-wall command of presets 0 to 8 as lower-case hexadecimal without blanks:
// kind "close" gives the power-off command, any other kind the power-on command. Other
// protocols give an empty text.
QString presetText(const QString &kind, int protocol);

} // namespace ScreenCommand

// The 8-byte frames the display units take on their own serial line.
namespace UnitFrame {

// 80 89 a b 01 FF FF FF: a remote-control key.
QByteArray key(quint8 first, quint8 second);
// 80 74 code arg FF FF FF FF: a function, arg 0xFF when it takes none.
QByteArray function(quint8 code, quint8 arg = 0xFF);

// Function codes.
enum Code : quint8 {
    BrightnessUp = 0x10, BrightnessDown = 0x11, ContrastUp = 0x12, ContrastDown = 0x13,
    SelectUnit = 0x19, DeselectUnit = 0x1A, SelectAll = 0x1B, DeselectAll = 0x1C,
    AutoPosition = 0x20, AutoWhiteBalance = 0x21,
    RedGainUp = 0x26, RedGainDown = 0x27, GreenGainUp = 0x28, GreenGainDown = 0x29,
    BlueGainUp = 0x2A, BlueGainDown = 0x2B,
    RedOffsetUp = 0x2D, RedOffsetDown = 0x2E, GreenOffsetUp = 0x2F, GreenOffsetDown = 0x30,
    BlueOffsetUp = 0x31, BlueOffsetDown = 0x32,
    ScreenOn = 0x3F, ScreenOff = 0x40,
    LowLight = 0x60, ThroughFog = 0x61, FogDemo = 0x62, FogAutoIntensity = 0x63, FogStrength = 0x64,
    MotionMode = 0x65, MotionIntensity = 0x66,
    TemperatureDisplay = 0x75, ThermostatOn = 0x76, ThermostatOff = 0x77,
};

} // namespace UnitFrame
