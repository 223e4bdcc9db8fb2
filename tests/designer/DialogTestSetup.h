#pragma once

#include "DesignerFixture.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "platform/MeasuringUnits.h"
#include "workstation/clsWorkstation.h"

#include <memory>

// What a designer dialog test opens on: an application showing thousandths, its scripted dialogs
// as the launchers, and the two-layer window.
namespace DialogTestSetup {

template <class Launchers>
void open(std::shared_ptr<clsApp>& app, std::shared_ptr<Launchers>& launchers, DocumentWindowPtr& window)
{
    app = std::make_shared<clsApp>();
    modApp::setApp(app);
    modApp::getWorkstationOptions()->setDisplayUnits(MeasuringUnits::muThousandths);
    launchers = std::make_shared<Launchers>();
    modDialogs::setLaunchers(launchers);
    window = DesignerFixture::twoLayerWindow();
}

inline void close()
{
    modDialogs::setLaunchers(nullptr);
    modApp::setApp(nullptr);
}

} // namespace DialogTestSetup
