#include "app/appproject.h"

// The configuration and board replies. Their handlers come with the wall, input, overlay and
// board handling; until then the dispatcher takes the frames and changes nothing.

void Appproject::replyWebSplitNum(const QStringList &) {}
void Appproject::replyMatrix(const QStringList &) {}
void Appproject::replyWebScreenNum(const QStringList &) {}
void Appproject::replyWebScrProperty(const QStringList &) {}
void Appproject::replyWebUserPanel(const QStringList &) {}
void Appproject::replyWebPicCfg(const QStringList &) {}
void Appproject::replyWebBannerCfg(const QStringList &) {}
void Appproject::replyWebScreenCtrl(const QStringList &) {}
void Appproject::replyWebPreviewCfg(const QStringList &) {}
void Appproject::replyWebCbdProperty(const QStringList &) {}
void Appproject::setReturnBoardAnalysis(QStringList) {}
