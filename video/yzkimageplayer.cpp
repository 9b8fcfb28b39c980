/*
 * Draws planar YUV 4:2:0 pictures in an OpenGL widget. setMapFrame() copies the three planes into
 * memory of its own and asks for a repaint; paintGL() uploads them as three textures and draws one
 * quad with the shader program. The setters only change state and call update(), so they need no
 * current context. The OpenGL objects are made in initializeGL() and released by freeGL(), at the
 * latest with the widget, and can be made again for a new context.
 */
#include "video/yzkimageplayer.h"

#include "resources/resources.h"
#include "video/previewlog.h"

#include <QMatrix4x4>
#include <QOpenGLShaderProgram>

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace {

// The quad as a triangle fan over the whole viewport, first picture row at the top.
const GLfloat kVertices[] = {1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0};
// Paired with the vertices by position: the top left corner (-1, 1) gets (0, 0), where the first
// uploaded row lies. Changing the order of one table alone turns or mirrors the picture.
const GLfloat kTexCoords[] = {1, 1, 0, 1, 0, 0, 1, 0};

// Packs the rows without the padding of the decoder. With width 1000 and stride 1024, row 2 is
// read at 2048 and written at 2000. The target must already hold width times height bytes.
void copyPlane(QByteArray &dst, const uint8_t *src, int stride, int width, int height)
{
    char *out = dst.data();
    for (int r = 0; r < height; ++r)
        std::memcpy(out + r * width, src + r * stride, size_t(width));
}

} // namespace

YZKImagePlayer::YZKImagePlayer(QWidget *parent, int prefWidth, int prefHeight)
    : QOpenGLWidget(parent)
    , preferredWidth(prefWidth)
    , preferredHeight(prefHeight)
{
    setGeometry(0, 0, prefWidth, prefHeight);
}

YZKImagePlayer::~YZKImagePlayer()
{
    // The base destructor destroys the context, whose aboutToBeDestroyed would otherwise call
    // freeGL() on a player that is already half gone.
    if (QOpenGLContext *c = context())
        disconnect(c, &QOpenGLContext::aboutToBeDestroyed, this, &YZKImagePlayer::freeGL);
    freeGL();
}

void YZKImagePlayer::freeGL()
{
    // The program pointer also tells whether the OpenGL objects exist, so a call before the first
    // initialisation or a second call does nothing.
    if (!program)
        return;
    // Textures can only be deleted while their context is current, which is not given when this
    // runs from a destructor or a signal.
    makeCurrent();
    glDeleteTextures(3, textures);
    delete program;
    program = nullptr;
    for (GLuint &texture : textures)
        texture = 0;
    doneCurrent();
}

QSize YZKImagePlayer::sizeHint() const
{
    return QSize(preferredWidth, preferredHeight);
}

QSize YZKImagePlayer::minimumSizeHint() const
{
    return QSize(150, 150);
}

void YZKImagePlayer::setMapFrame(AVFrame *frame, int, int, int, int)
{
    // A refused frame returns before anything is changed, so the previous picture stays. Both
    // accepted formats have the same plane layout.
    if (!frame || !frame->data[0] || !frame->data[1] || !frame->data[2] || frame->width <= 0 || frame->height <= 0
        || (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P)) {
        qCWarning(lcPreview) << LOG_WHERE("YZKImagePlayer::setMapFrame") << "not a planar 4:2:0 picture";
        return;
    }
    // The planes are made with the first picture: the many players that never show one (the
    // canvas's pool, hidden tiles) hold no picture memory.
    if (planeY.isEmpty()) {
        // Allocated once for the largest picture, so a later change of size needs no new memory.
        // The chroma planes have half the width and half the height, hence a quarter of the bytes.
        planeY = QByteArray(kMaxWidth * kMaxHeight + 2, '\0');
        planeU = QByteArray(kMaxWidth * kMaxHeight / 4 + 2, '\0');
        planeV = QByteArray(kMaxWidth * kMaxHeight / 4 + 2, '\0');
    }
    // A picture beyond the limits is cut to its top left part, not scaled: the copy takes fewer
    // bytes per row but still steps by the full stride.
    planeWidth = qMin(frame->width, int(kMaxWidth));
    planeHeight = qMin(frame->height, int(kMaxHeight));
    const QSize chroma = chromaSize();
    copyPlane(planeY, frame->data[0], frame->linesize[0], planeWidth, planeHeight);
    copyPlane(planeU, frame->data[1], frame->linesize[1], chroma.width(), chroma.height());
    copyPlane(planeV, frame->data[2], frame->linesize[2], chroma.width(), chroma.height());
    frameColour = Qt::white;
    update();
}

void YZKImagePlayer::setNoFrame()
{
    frameColour = Qt::black;
    update();
}

void YZKImagePlayer::setBackColor(const QColor &color)
{
    frameColour = color;
    update();
}

void YZKImagePlayer::setImage(const QImage &image)
{
    picture = image;
    update();
}

void YZKImagePlayer::setInputTypeFlag(bool flag)
{
    typeFlag = flag;
    update();
}

void YZKImagePlayer::initializeGL()
{
    // The shaders are read from the resource system below, so the resources must be registered
    // first.
    initResources();
    initializeOpenGLFunctions();
    // The context goes when the widget moves to another window; its objects go with it and the
    // next context gets fresh ones.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &YZKImagePlayer::freeGL,
            Qt::UniqueConnection);
    program = new QOpenGLShaderProgram(this);
    program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/vshader.glsl"));
    program->addShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/fshader.glsl"));
    // Attribute locations take effect at linking, so they are bound before it; paintGL() feeds the
    // arrays under the same numbers 0 and 1.
    program->bindAttributeLocation("vertex", 0);
    program->bindAttributeLocation("texCoord", 1);
    if (!program->link())
        qCWarning(lcPreview) << LOG_WHERE("YZKImagePlayer::initializeGL") << "shaders do not link:" << program->log();
    samplers[0] = program->uniformLocation("textureY");
    samplers[1] = program->uniformLocation("textureU");
    samplers[2] = program->uniformLocation("textureV");
    glGenTextures(3, textures);
    for (GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter expects mipmaps, which are not made here; the textures
        // would count as incomplete without this setting.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glClearColor(GLfloat(frameColour.redF()), GLfloat(frameColour.greenF()), GLfloat(frameColour.blueF()),
                 GLfloat(frameColour.alphaF()));
}

void YZKImagePlayer::resizeGL(int width, int height)
{
    glViewport(0, 0, width, height);
}

void YZKImagePlayer::paintGL()
{
    glClearColor(GLfloat(frameColour.redF()), GLfloat(frameColour.greenF()), GLfloat(frameColour.blueF()), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Without a picture or a linked program, the widget shows just the clear colour.
    if (!hasPicture() || planeY.isEmpty() || !program || !program->isLinked())
        return;

    program->bind();
    QMatrix4x4 matrix;
    matrix.ortho(-1, 1, -1, 1, 0, 1);
    program->setUniformValue("matrix", matrix);
    program->enableAttributeArray(0);
    program->enableAttributeArray(1);
    program->setAttributeArray(0, GL_FLOAT, kVertices, 3);
    program->setAttributeArray(1, GL_FLOAT, kTexCoords, 2);

    const QSize chroma = chromaSize();
    const struct
    {
        const QByteArray &plane;
        int width;
        int height;
    } planes[3] = {{planeY, planeWidth, planeHeight},
                   {planeU, chroma.width(), chroma.height()},
                   {planeV, chroma.width(), chroma.height()}};
    // The planes are packed without gaps. With the default alignment of 4, a row of 150 bytes
    // would be read as 152 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < 3; ++i) {
        glActiveTexture(GLenum(GL_TEXTURE1 + i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, planes[i].width, planes[i].height, 0, GL_LUMINANCE,
                     GL_UNSIGNED_BYTE, planes[i].plane.constData());
        // A sampler takes the number of the texture unit, here 1 to 3, and not the name of the
        // texture.
        program->setUniformValue(samplers[i], GLint(i + 1));
    }
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    program->disableAttributeArray(0);
    program->disableAttributeArray(1);
    // Leaves unit 0 active, the OpenGL default, for whatever is drawn next in this context.
    glActiveTexture(GL_TEXTURE0);
    program->release();
}
