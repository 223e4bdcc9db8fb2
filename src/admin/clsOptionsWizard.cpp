/*
 * Carries the wizard's choices between the held fields and their tagged block, and from one object
 * to another. Both copying and reading go through the setters, so the range rule for the database
 * choice holds whichever way a value arrives.
 */
#include "admin/clsOptionsWizard.h"

#include "platform/TaggedTextSerializer.h"

namespace {
const QString kStartOption = QStringLiteral("StartOption");
const QString kSampleTableName = QStringLiteral("SampleTableName");
const QString kUseGuidedSetup = QStringLiteral("UseGuidedSetup");
const QString kMakeDoubleSided = QStringLiteral("MakeDoubleSided");
const QString kDatabaseOption = QStringLiteral("DatabaseOption");
constexpr int kSampleDatabases = 15;
} // namespace

void clsOptionsWizard::setDatabaseOption(int option)
{
    // 13 to 16 stay as given; 12 and 17 both become 15.
    m_databaseOption = option < 13 || option > 16 ? kSampleDatabases : option;
}

void clsOptionsWizard::assignObject(const clsOptionsWizard* other)
{
    // Returns before the first setter, so a null source leaves all five choices untouched.
    if (!other)
        return;
    setStartOption(other->getStartOption());
    setSampleTableName(other->getSampleTableName());
    setUseGuidedSetup(other->getUseGuidedSetup());
    setMakeDoubleSided(other->getMakeDoubleSided());
    setDatabaseOption(other->getDatabaseOption());
}

QString clsOptionsWizard::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(kStartOption, m_startOption)
                                          + s.writeString(kSampleTableName, m_sampleTableName)
                                          + s.writeBoolean(kUseGuidedSetup, m_useGuidedSetup)
                                          + s.writeBoolean(kMakeDoubleSided, m_makeDoubleSided)
                                          + s.writeValue(kDatabaseOption, m_databaseOption));
}

void clsOptionsWizard::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString body = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The held value serves as the default here, while the choices below fall back to fixed ones.
    // Reading an empty text into an object with start option 4 therefore keeps 4 but sets guided
    // setup on, double-sided off and the database choice to 15.
    setStartOption(s.readInt(body, kStartOption, m_startOption));
    setSampleTableName(s.readString(body, kSampleTableName));
    setUseGuidedSetup(s.readBoolean(body, kUseGuidedSetup, true));
    setMakeDoubleSided(s.readBoolean(body, kMakeDoubleSided, false));
    setDatabaseOption(s.readInt(body, kDatabaseOption, kSampleDatabases));
}
