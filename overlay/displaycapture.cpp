/*
 * Steps through the regions of a picture on the second display and calls back for the capture of
 * each. The repeating step timer shows a region and starts the single-shot delay timer, which
 * makes the callback. With the default times and two regions, they appear 2 s and 4 s after
 * start(), the callbacks come at 3.5 s and 5.5 s, and the viewer closes at 6 s.
 */
#include "overlay/displaycapture.h"

#include "model/logwhere.h"
#include "overlay/showpicture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtDebug>

DisplayCapture::DisplayCapture(QObject *parent)
    : QObject(parent)
{
    stepTimer.setInterval(kStepMs);
    delayTimer.setInterval(kCommandDelayMs);
    delayTimer.setSingleShot(true);
    connect(&stepTimer, &QTimer::timeout, this, &DisplayCapture::step);
    connect(&delayTimer, &QTimer::timeout, this, [this] {
        // step() has already advanced captureStep, so the region on show is one behind it.
        if (m_capture)
            m_capture(captureStep - 1);
    });
}

DisplayCapture::~DisplayCapture()
{
    delete m_viewer;
}

void DisplayCapture::setIntervals(int stepMs, int commandDelayMs)
{
    stepTimer.setInterval(stepMs);
    delayTimer.setInterval(commandDelayMs);
}

bool DisplayCapture::hasSecondDisplay()
{
    return QGuiApplication::screens().size() >= 2;
}

bool DisplayCapture::start(const QImage &picture, const QList<QRect> &regions, std::function<void(int)> captureRegion)
{
    if (!hasSecondDisplay()) {
        qWarning() << LOG_WHERE("DisplayCapture::start") << "no second display to capture from";
        return false;
    }
    if (regions.isEmpty() || picture.isNull()) {
        qWarning() << LOG_WHERE("DisplayCapture::start") << "nothing to capture";
        return false;
    }
    // A restart drops the earlier run, including a callback still pending, before its data is
    // replaced.
    stepTimer.stop();
    delayTimer.stop();
    m_picture = picture;
    m_regions = regions;
    m_capture = std::move(captureRegion);
    captureStep = 0;

    delete m_viewer;
    m_viewer = new ShowPicture;
    m_viewer->setModal(true);
    // Full screen on the second display, wherever the desktop puts it.
    QScreen *second = QGuiApplication::screens().at(1);
    // winId() forces the native window to be created; before that windowHandle() may be null and
    // the screen could not be set.
    m_viewer->winId();
    if (QWindow *window = m_viewer->windowHandle())
        window->setScreen(second);
    m_viewer->setGeometry(second->geometry());
    m_viewer->showFullScreen();
    stepTimer.start();
    return true;
}

void DisplayCapture::step()
{
    // A busy moment may let the next step come before the last capture command: it goes first.
    if (delayTimer.isActive()) {
        delayTimer.stop();
        if (m_capture)
            m_capture(captureStep - 1);
    }
    if (captureStep < m_regions.size()) {
        const QRect region = m_regions.at(captureStep);
        // The viewer may have been closed with Escape: the regions still go to the processor.
        if (m_viewer)
            m_viewer->showImage(m_picture.copy(region));
        emit regionShown(captureStep);
        ++captureStep;
        delayTimer.start();
        return;
    }
    // Reached one step after the last region was shown, which leaves time for its callback.
    captureStep = 0;
    stepTimer.stop();
    if (m_viewer)
        m_viewer->close();
    emit finished();
}
