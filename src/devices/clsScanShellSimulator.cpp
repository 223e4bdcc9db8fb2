/*
 * Plays the scanner library from a shared Script: the factory methods at the end hand out small
 * objects that answer from its fields and log actions such as scanning and processing in its calls
 * list. They hold the Script by shared pointer, so a change to it shows in objects already made,
 * and it outlives the simulator while one of them exists. Status queries, item lookups and list
 * walks are not logged. Country and state ids are computed from positions in the script's tables,
 * so changing those tables during a session changes what an id means.
 */
#include "devices/clsScanShellSimulator.h"

#include <QTransform>

namespace {

using Script = clsScanShellSimulator::Script;

class Scanner : public ScanShellScanner
{
public:
    explicit Scanner(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int readyStatus() override { return m_s->ready; }
    int documentLoadedStatus() override { return m_s->documentLoaded; }
    int paperStatus() override { return m_s->paper; }
    int modelCode() override { return m_s->model; }
    int calibrationNeededStatus() override { return m_s->calibrationNeeded; }
    void calibrate() override
    {
        m_s->calls << QStringLiteral("calibrate");
        // A script can keep calibrationNeededAfterCalibrate non-zero to play a calibration that
        // does not take.
        m_s->calibrationNeeded = m_s->calibrationNeededAfterCalibrate;
    }
    void setResolution(int v) override { m_s->calls << QStringLiteral("resolution %1").arg(v); }
    void setColourScheme(int v) override { m_s->calls << QStringLiteral("colour %1").arg(v); }
    void setAutoCrop(bool v) override { m_s->calls << QStringLiteral("autoCrop %1").arg(v); }
    void setAutoRotate(bool v) override { m_s->calls << QStringLiteral("autoRotate %1").arg(v); }
    // Not logged; it must be set before scan, which writes to this path.
    void setScanFilePath(const QString& path) override { m_path = path; }
    int scan() override
    {
        m_s->calls << QStringLiteral("scan");
        // Only a result of 1 together with a picture writes a file; otherwise the path is left
        // untouched and the result is just returned.
        if (m_s->scanResult == 1 && !m_s->document.isNull())
            m_s->document.save(m_path, "BMP");
        return m_s->scanResult;
    }

private:
    std::shared_ptr<Script> m_s;
    QString m_path;
};

// Countries and states take their ids from their place in the whole table.
QStringList allCountries(const clsScanShellSimulator::Script& s)
{
    // Regions are walked in script order: if the first has two countries, they take ids 0 and 1
    // and the second region's first country takes 2. A region without an entry in regionCountries
    // adds nothing.
    QStringList all;
    for (const QString& region : s.regions)
        all += s.regionCountries.value(region);
    return all;
}

QStringList allStates(const clsScanShellSimulator::Script& s)
{
    QStringList all;
    for (const QString& country : allCountries(s))
        all += s.countryStates.value(country);
    return all;
}

// Ids from 1000 up are places in the state table; lower ones are looked up in the script's
// stateIds, whose ids must therefore stay below 1000 for stateName to find them.
constexpr int kListedState = 1000;

bool writeImage(const QImage& image, const QString& path)
{
    // A null image counts as a failure, just like a file that cannot be written; callers turn the
    // answer into 1 or -103.
    return !image.isNull() && image.save(path, "BMP");
}

class IdReader : public ScanShellIdReader
{
public:
    explicit IdReader(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int detectState(const QString&, int& rotation) override
    {
        m_s->calls << QStringLiteral("detectState");
        rotation = m_s->detectedRotation;
        return m_s->detectedState;
    }
    // The answer is -2 for a name that stateIds lacks; states listed only in countryStates are not
    // searched here.
    int stateIdOfName(const QString& name) override { return m_s->stateIds.value(name, -2); }
    int process(const QString&, int stateId) override
    {
        m_s->calls << QStringLiteral("idProcess %1").arg(stateId);
        return m_s->idProcessResult;
    }
    int refreshResults() override { return m_s->idRefreshResult; }
    QString item(int fieldCode) override { return m_s->idItems.value(fieldCode); }
    int faceImageToFile(const QString&, const QString& path, int) override
    {
        return writeImage(m_s->face, path) ? 1 : -103;
    }
    int signatureImageToFile(const QString&, const QString& path, int) override
    {
        return writeImage(m_s->signature, path) ? 1 : -103;
    }
    QString countryName(int countryId) override { return allCountries(*m_s).value(countryId); }
    // Loads the country's states and restarts the walk, so it must come before nextState, which
    // ignores its own argument and goes on with the country given here. An unknown country has no
    // states and yields -11 at once.
    int firstState(int countryId) override
    {
        m_states = m_s->countryStates.value(allCountries(*m_s).value(countryId));
        m_next = 0;
        return nextState(countryId);
    }
    int nextState(int) override { return m_next < m_states.size() ? stateId(m_states.at(m_next++)) : -11; }
    // States are disabled by name, so the id is turned back into a name first.
    int stateEnabled(int stateId) override { return m_s->disabledStates.contains(stateName(stateId)) ? 0 : 1; }
    QString stateName(int stateId) override
    {
        // Reverses stateId: the third name in the table has id 1002, and 1002 - 1000 gives place 2
        // again. An id found in neither table yields an empty name.
        return stateId >= kListedState ? allStates(*m_s).value(stateId - kListedState) : m_s->stateIds.key(stateId);
    }

private:
    int stateId(const QString& name) const { return kListedState + int(allStates(*m_s).indexOf(name)); }

    std::shared_ptr<Script> m_s;
    QStringList m_states;
    int m_next = 0;
};

class RegionTable : public ScanShellRegionTable
{
public:
    explicit RegionTable(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int firstRegion() override
    {
        m_region = 0;
        return nextRegion();
    }
    // The place in the list is itself the region id; -9 ends the walk, at once when there are no
    // regions.
    int nextRegion() override { return m_region < m_s->regions.size() ? m_region++ : -9; }
    QString regionName(int regionId) override { return m_s->regions.value(regionId); }
    // An unknown name gives -1, which regionName answers with an empty string.
    int regionIdOfName(const QString& name) override { return int(m_s->regions.indexOf(name)); }
    int firstCountry(int regionId) override
    {
        m_countries = m_s->regionCountries.value(m_s->regions.value(regionId));
        m_country = 0;
        return nextCountry(regionId);
    }
    int nextCountry(int) override
    {
        // The walk covers one region's countries, but the id returned is the place in the whole
        // table, because IdReader's countryName and firstState look it up there.
        return m_country < m_countries.size() ? int(allCountries(*m_s).indexOf(m_countries.at(m_country++))) : -9;
    }
    int countryIdOfName(const QString& name) override { return int(allCountries(*m_s).indexOf(name)); }
    QString item(int fieldCode) override { return m_s->regionItems.value(fieldCode); }
    void resetResults() override { m_s->calls << QStringLiteral("resetRegion"); }

private:
    std::shared_ptr<Script> m_s;
    int m_region = 0;
    QStringList m_countries;
    int m_country = 0;
};

class BarcodeReader : public ScanShellBarcodeReader
{
public:
    explicit BarcodeReader(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int process(const QString&) override
    {
        m_s->calls << QStringLiteral("barcodeProcess");
        return m_s->barcodeProcessResult;
    }
    int refresh() override { return m_s->barcodeRefreshResult; }
    QString item(int fieldCode) override { return m_s->barcodeItems.value(fieldCode); }

private:
    std::shared_ptr<Script> m_s;
};

class PassportReader : public ScanShellPassportReader
{
public:
    explicit PassportReader(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int process(const QString&) override
    {
        m_s->calls << QStringLiteral("passportProcess");
        return m_s->passportProcessResult;
    }
    QString item(int fieldCode) override { return m_s->passportItems.value(fieldCode); }
    int faceImageToFile(const QString&, const QString& path) override { return writeImage(m_s->face, path) ? 1 : -103; }

private:
    std::shared_ptr<Script> m_s;
};

class BusinessCardReader : public ScanShellBusinessCardReader
{
public:
    explicit BusinessCardReader(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int process(const QString&) override
    {
        m_s->calls << QStringLiteral("businessCardProcess");
        return m_s->businessCardProcessResult;
    }
    QString entry(int fieldId, int index, int& status) override
    {
        const QStringList entries = m_s->businessCardEntries.value(fieldId);
        // Status -8 tells the caller that another entry follows: with three entries, indexes 0 and
        // 1 give -8 and index 2 gives 0. An index past the end gives 0 and an empty string.
        status = index + 1 < entries.size() ? -8 : 0;
        return entries.value(index);
    }

private:
    std::shared_ptr<Script> m_s;
};

class ImageTools : public ScanShellImageTools
{
public:
    explicit ImageTools(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    int rotate(const QString& source, int rotation, int, const QString& destination) override
    {
        // An empty source is logged as "scanned", and no file is written for it.
        m_s->calls << QStringLiteral("rotate %1 %2").arg(source.isEmpty() ? QStringLiteral("scanned") : QStringLiteral("file"))
                          .arg(rotation);
        if (m_s->rotateResult == 0 && !source.isEmpty()) {
            // The source is read completely before anything is saved, so destination may name the
            // same file. Rotation counts quarter turns: 3 turns the image by 270 degrees.
            QImage image(source);
            if (!image.isNull())
                image.transformed(QTransform().rotate(90.0 * rotation)).save(destination, "BMP");
        }
        return m_s->rotateResult;
    }

private:
    std::shared_ptr<Script> m_s;
};

template <class T>
std::unique_ptr<T> make(const std::shared_ptr<Script>& s, const char* name)
{
    // An object refused here leaves no "create" entry in calls. The name passed by the factory
    // method must match the spelling used in missing.
    if (s->missing.contains(QLatin1String(name)))
        return nullptr;
    s->calls << QStringLiteral("create %1").arg(QLatin1String(name));
    return std::make_unique<T>(s);
}

} // namespace

std::unique_ptr<ScanShellScanner> clsScanShellSimulator::createScanner() { return make<Scanner>(m_script, "scanner"); }
std::unique_ptr<ScanShellIdReader> clsScanShellSimulator::createIdReader() { return make<IdReader>(m_script, "idReader"); }
std::unique_ptr<ScanShellRegionTable> clsScanShellSimulator::createRegionTable()
{
    return make<RegionTable>(m_script, "regionTable");
}
std::unique_ptr<ScanShellBarcodeReader> clsScanShellSimulator::createBarcodeReader()
{
    return make<BarcodeReader>(m_script, "barcodeReader");
}
std::unique_ptr<ScanShellPassportReader> clsScanShellSimulator::createPassportReader()
{
    return make<PassportReader>(m_script, "passportReader");
}
std::unique_ptr<ScanShellBusinessCardReader> clsScanShellSimulator::createBusinessCardReader()
{
    return make<BusinessCardReader>(m_script, "businessCardReader");
}
std::unique_ptr<ScanShellImageTools> clsScanShellSimulator::createImageTools()
{
    return make<ImageTools>(m_script, "imageTools");
}
