#ifdef GL_ES
precision mediump float;
#endif
varying vec4 texc;
uniform sampler2D textureY;
uniform sampler2D textureU;
uniform sampler2D textureV;
void main(void)
{
    // BT.601 analogue coefficients, applied without range expansion.
    float y = texture2D(textureY, texc.st).r;
    float u = texture2D(textureU, texc.st).r - 0.5;
    float v = texture2D(textureV, texc.st).r - 0.5;
    gl_FragColor = vec4(y + 1.13983 * v, y - 0.39465 * u - 0.58060 * v, y + 2.03211 * u, 1.0);
}
