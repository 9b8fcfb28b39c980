/*
 * Validates the choices for a wall and turns them into a wall record. check is meant to come first
 * and reports the first problem it finds; build then copies the stored record and overwrites it
 * without testing anything itself. Neither touches the store, so the caller has to save the
 * result.
 */
#include "config/output/wallbuild.h"

namespace WallBuild {

// Reads "1920x1080 60.00Hz" as 1920 and 1080. The outputs are written only on success, so after a
// failure they keep their previous values.
bool parseResolutionName(const QString &name, int *width, int *height)
{
    const QString size = name.section(QLatin1Char(' '), 0, 0);
    const QStringList parts = size.split(QLatin1Char('x'));
    if (parts.size() < 2)
        return false;
    bool okW = false;
    bool okH = false;
    const int w = parts.at(0).toInt(&okW);
    const int h = parts.at(1).toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

Problem check(const Choices &c, const QString &resolutionName, bool hasPictureSlot,
              bool hasBannerSlot)
{
    const int n = c.windowsPerScreen;
    // n is tested first because it is the divisor. With four windows per screen, channels 1, 5 and
    // 9 are accepted and 3 is refused.
    if (n < 1 || (c.startChannel - 1) % n != 0)
        return Problem::StartChannel;
    int w = 0;
    int h = 0;
    if (c.resolutionRow < 0 || !parseResolutionName(resolutionName, &w, &h))
        return Problem::NoResolution;
    const qint64 screens = qint64(c.columns) * c.rows;
    // Columns and rows are tested singly as well, since two negative counts would give a positive
    // product.
    if (c.columns < 1 || c.rows < 1 || screens > kMaxScreens)
        return Problem::TooManyScreens;
    // Screen k sits on board (s - 1 + k n) / 4; the last one decides.
    const qint64 lastBoard = (qint64(c.startChannel) - 1 + (screens - 1) * n) / 4;
    if (c.startChannel < 1 || lastBoard > kMaxBoard)
        return Problem::BoardRange;
    if ((c.backpicMode != 0 && !hasPictureSlot) || (c.banner && !hasBannerSlot))
        return Problem::NoChassisSlot;
    return Problem::None;
}

int bannerMode(int generation, int windowsPerScreen)
{
    if (generation == 1)
        return 1;
    switch (windowsPerScreen) {
    case 1:
        return 0;
    case 2:
        return 5;
    case 4:
        return 1;
    default:
        return 0;
    }
}

int otherDirectionMaximum(int other)
{
    // Also keeps a zero out of the division below.
    if (other < 1)
        return kMaxScreens;
    return kMaxScreens / other + (kMaxScreens % other ? 1 : 0);
}

WallInfo build(const WallInfo &stored, const Choices &c, int outputWidth, int outputHeight,
               int pictureChannel, int bannerChannel)
{
    // Starting from the stored record carries over the fields that are not set here.
    WallInfo w = stored;
    w.winList.clear();
    w.spliceType = c.spliceType;
    w.chassisIndex = c.chassis;
    w.autoSaveMode = c.autoSave;
    w.outputWidth = outputWidth;
    w.outputHeight = outputHeight;
    w.resolutionIndex = c.resolutionRow;
    w.boardGeneration = c.generation;
    w.columns = c.columns;
    w.rows = c.rows;
    w.startChannel = c.startChannel;
    w.autoCalculate = true;
    w.windowsPerScreen = c.windowsPerScreen;
    w.backpicMode = c.backpicMode;
    w.backpicFlag = false;
    w.backpicInfo.matrixCh = pictureChannel;
    if (c.banner) {
        w.osdMode = bannerMode(c.generation, c.windowsPerScreen);
        // Without a banner the stored channel stays as it was; only the mode is set to 0.
        w.bannerInfo.matrixCh = bannerChannel;
    } else {
        w.osdMode = 0;
    }
    // Confirm closes the picture and the banner: neither is shown afterwards.
    w.osdFlag = false;
    w.screenParam = c.preview ? 1 : 0;
    return w;
}

} // namespace WallBuild
