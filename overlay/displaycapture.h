#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>

#include "overlay/showpicture.h"

// The capture of a picture through the computer's second display, whose output feeds an input of
// the processor: each screen region of the wall is shown full screen there in turn, and 1.5 s
// after it appears the processor is told to capture that region. Held by the dialog that
// captures.
class DisplayCapture : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStepMs = 2000;
    static constexpr int kCommandDelayMs = 1500;

    explicit DisplayCapture(QObject *parent = nullptr);
    ~DisplayCapture() override;

    void setIntervals(int stepMs, int commandDelayMs);
    // Whether the desktop has the second display the capture needs.
    static bool hasSecondDisplay();

    // Shows `picture` region by region (rectangles in the picture's pixels) and calls
    // `captureRegion` with each region's index. False, with nothing shown, without a second
    // display or without regions.
    bool start(const QImage &picture, const QList<QRect> &regions, std::function<void(int)> captureRegion);
    bool isRunning() const { return stepTimer.isActive() || delayTimer.isActive(); }
    ShowPicture *viewer() const { return m_viewer; }

signals:
    void regionShown(int index);
    void finished();

private:
    void step();

    QImage m_picture;
    QList<QRect> m_regions;
    std::function<void(int)> m_capture;
    int captureStep = 0;
    QTimer stepTimer;
    QTimer delayTimer;
    QPointer<ShowPicture> m_viewer;
};
