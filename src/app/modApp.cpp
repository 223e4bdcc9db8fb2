#include "app/modApp.h"

#include "platform/EditionFeatures.h"
#include "platform/SystemInformation.h"

namespace modApp {
namespace {
std::shared_ptr<clsApp>& appRef()
{
    static std::shared_ptr<clsApp> app;
    return app;
}
std::shared_ptr<EditionFeatures>& featuresRef()
{
    static std::shared_ptr<EditionFeatures> features;
    return features;
}
}

std::shared_ptr<clsApp> getApp() { return appRef(); }
void setApp(std::shared_ptr<clsApp> app) { appRef() = std::move(app); }

std::shared_ptr<EditionFeatures> getEditionFeatures()
{
    if (!featuresRef())
        featuresRef() = std::make_shared<EditionFeatures>();
    return featuresRef();
}

void releaseEditionFeatures() { featuresRef().reset(); }

std::shared_ptr<SystemInformation> getSystemInformation()
{
    static std::shared_ptr<SystemInformation> info = std::make_shared<SystemInformation>();
    return info;
}

} // namespace modApp
