#include "scores_online/web_engine_setup.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

void AllowWebEngineAsRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArrayLiteral("--no-sandbox"));
}
