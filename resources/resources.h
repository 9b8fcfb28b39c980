#pragma once

// Registers the compiled-in icons, skins, shaders and translation catalogues. The collections live in a
// static library, so the program and every test that reads ":/..." paths calls this once before
// the first look-up; later calls do nothing.
void initResources();
