#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QSize>

struct AVFrame;
class QOpenGLShaderProgram;

// Shows one YUV 4:2:0 picture: private copies of its three planes go to three luminance
// textures that a fragment shader turns into RGB. The clear colour is the frame colour; white
// means a picture is present, any other colour shows alone.
class YZKImagePlayer : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 960;
    static constexpr int kMaxHeight = 540;

    explicit YZKImagePlayer(QWidget *parent = nullptr, int preferredWidth = 400, int preferredHeight = 300);
    ~YZKImagePlayer() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setNoFrame();
    void setBackColor(const QColor &color);
    void setImage(const QImage &image);
    void setInputTypeFlag(bool flag);

    QColor backColor() const { return frameColour; }
    const QImage &image() const { return picture; }
    bool inputTypeFlag() const { return typeFlag; }
    bool hasPicture() const { return frameColour == QColor(Qt::white); }
    // Size of the picture last copied (960 x 540 before the first one).
    QSize planeSize() const { return QSize(planeWidth, planeHeight); }
    QSize chromaSize() const { return QSize((planeWidth + 1) / 2, (planeHeight + 1) / 2); }

public slots:
    // Copies the planes of a planar 4:2:0 picture (at most 960 x 540, row by row by its line
    // sizes) and shows it. The capture arguments are not used.
    void setMapFrame(AVFrame *frame, int CapHStart, int CapVStart, int CapWidth, int CapHeight);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void freeGL();

    int planeWidth = kMaxWidth;
    int planeHeight = kMaxHeight;
    QByteArray planeY;
    QByteArray planeU;
    QByteArray planeV;
    GLuint textures[3] = {0, 0, 0};
    GLint samplers[3] = {-1, -1, -1};
    QOpenGLShaderProgram *program = nullptr;
    QImage picture;
    bool typeFlag = false;
    QColor frameColour = Qt::black;
    int preferredWidth;
    int preferredHeight;
};
