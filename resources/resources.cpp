#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names the generated registration functions; they live in the global namespace.
static void registerCollections()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(qss);
    Q_INIT_RESOURCE(shaders);
    Q_INIT_RESOURCE(translations);
}

void initResources()
{
    static const bool registered = (registerCollections(), true);
    Q_UNUSED(registered);
}
