// Linked only into the sanitizer builds of the tests that draw through OpenGL. The GL driver
// (Mesa's DRI module) is unloaded when the X connection closes, before the leak check at exit:
// what the driver still holds through its own globals then shows as leaked, from an address
// that no module owns any more. Keeping every module loaded lets the leak checker see those
// references and name the module of every frame.
extern "C" int dlclose(void *)
{
    return 0;
}
