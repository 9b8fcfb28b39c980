#pragma once

#include <QWidget>

// One input preview tile of the signal-preview panel.
class YZKSignalPreview : public QWidget
{
    Q_OBJECT
public:
    explicit YZKSignalPreview(QWidget *parent = nullptr);

    void setNoFrame();
    bool hasFrame() const { return frameShown; }

private:
    bool frameShown = true;
};
